// Where sound goes. Audio sources keep all the state and only tell the output what to do, so the game behaves the
// same with a sound device and without one.
#pragma once

#include <cstdint>
#include <memory>

namespace kivo {

class AudioClip;

// One playing of a clip. Never reused.
enum class VoiceId : std::uint64_t { None };

struct VoiceState {
  float volume = 1;
  bool paused = false;
};

// This base class is the silent output. Orders for a voice that has ended are ignored.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual VoiceId Start(const AudioClip& /*clip*/, float /*pitch*/, bool /*loop*/, VoiceState /*state*/) {
    return VoiceId::None;
  }
  virtual void Change(VoiceId /*voice*/, VoiceState /*state*/) {}
  virtual void Stop(VoiceId /*voice*/) {}
};

// The application's output, Singleton<Speakers>(): silent until another is connected.
class Speakers {
 public:
  void Connect(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  AudioOutput& Output() const { return *output_; }

 private:
  std::unique_ptr<AudioOutput> output_ = std::make_unique<AudioOutput>();
};

}  // namespace kivo
