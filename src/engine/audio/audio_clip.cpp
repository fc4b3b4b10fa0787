/*
 * Checks a WAV file's headers on construction and keeps just its format and the position and
 * number of its samples. The samples themselves are read by the first SharedSamples call, which
 * opens the file again at that position, and are then shared by later callers.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>

#include "engine/object/resources.h"

namespace kivo {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

using Tag = std::array<char, 4>;

struct ChunkHeader {
  Tag tag;
  uint32_t size;
};

// The members fall on their natural alignment, so the 16 bytes are read without gaps between them.
struct Format {
  uint16_t encoding, channels;
  uint32_t sampleRate, bytesPerSecond;
  uint16_t bytesPerFrame, bitsPerSample;
};

constexpr uint16_t kPcm = 1;
constexpr uint32_t kHighestRate = 192'000;

bool Is(const Tag& tag, std::string_view name) { return std::ranges::equal(tag, name); }

template <class T>
T Read(std::istream& in) {
  T value{};
  in.read(reinterpret_cast<char*>(&value), sizeof(value));
  return value;
}

// Leaves the stream at the chunk's content and returns its size; fails the stream when there is no such chunk.
uint32_t SeekChunk(std::istream& in, std::string_view name) {
  // Each search starts over behind the 12 bytes of RIFF header and WAVE tag, so the order of the
  // chunks does not matter.
  in.seekg(sizeof(ChunkHeader) + sizeof(Tag));
  for (auto chunk = Read<ChunkHeader>(in); in; chunk = Read<ChunkHeader>(in)) {
    if (Is(chunk.tag, name)) return chunk.size;
    // An odd chunk is followed by a pad byte that its size leaves out: 5 bytes of content mean a
    // skip of 6.
    in.seekg(std::streamoff{chunk.size} + chunk.size % 2, std::ios::cur);
  }
  return 0;
}

bool IsPlayable(const Format& format) {
  return format.encoding == kPcm && format.bitsPerSample == 16 && (format.channels == 1 || format.channels == 2) &&
         format.sampleRate > 0 && format.sampleRate <= kHighestRate;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
  const auto file = Resources::Locate(resourcePath, ".wav");
  return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

AudioClip::AudioClip(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  const bool isWave = Is(Read<ChunkHeader>(in).tag, "RIFF") && Is(Read<Tag>(in), "WAVE");
  SeekChunk(in, "fmt ");
  const auto format = Read<Format>(in);
  const uint32_t bytes = SeekChunk(in, "data");
  samplesOffset_ = in.tellg();
  // A failed stream stays failed through later seeks and reads, so this one test covers every step
  // above. It comes first because tellg gives -1 after a failure.
  if (!in || !isWave || !IsPlayable(format) || static_cast<uintmax_t>(samplesOffset_) + bytes > file_size(file_)) {
    throw Error("{} is not a whole WAV file of 16-bit mono or stereo samples", file_.string());
  }
  sampleRate_ = static_cast<int>(format.sampleRate);
  channels_ = format.channels;
  sampleCount_ = bytes / sizeof(int16_t);
}

// The sample count covers both channels: 88,200 samples in stereo at 44,100 Hz last one second.
float AudioClip::Length() const {
  return static_cast<float>(sampleCount_) / static_cast<float>(channels_ * sampleRate_);
}

std::shared_ptr<const std::vector<int16_t>> AudioClip::SharedSamples() const {
  if (!samples_) {
    auto samples = std::make_shared<std::vector<int16_t>>(sampleCount_);
    std::ifstream in(file_, std::ios::binary);
    in.seekg(samplesOffset_)
        .read(reinterpret_cast<char*>(samples->data()), static_cast<std::streamsize>(sampleCount_ * sizeof(int16_t)));
    samples_ = std::move(samples);
  }
  return samples_;
}

}  // namespace kivo
