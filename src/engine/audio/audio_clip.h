// A sound, from a WAV file of 16-bit samples. Only its length is read until somebody wants to hear it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kivo {

class AudioClip {
 public:
  // The clip at a resource path such as "Sounds/UI/UI-Tap", or null when there is none.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

  // Throws when the file is not such a WAV file.
  explicit AudioClip(std::filesystem::path file);

  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }

  // In seconds.
  float Length() const;

  // The channels are interleaved.
  std::span<const std::int16_t> Samples() const { return *SharedSamples(); }
  // The same, for a player that may go on after the clip is gone.
  std::shared_ptr<const std::vector<std::int16_t>> SharedSamples() const;

 private:
  std::filesystem::path file_;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::streamoff samplesOffset_ = 0;
  std::size_t sampleCount_ = 0;
  mutable std::shared_ptr<const std::vector<std::int16_t>> samples_;
};

}  // namespace kivo
