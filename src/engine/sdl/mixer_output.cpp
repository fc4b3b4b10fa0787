#include "engine/sdl/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/log.h"
#include "core/math.h"
#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace kivo {
namespace {

constexpr int kRate = 32000;  // That of the game's clips, which therefore need resampling only to change pitch.
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 32;
constexpr float kHeadroom = 0.7f;  // Lets the fanfare, the music and a harvest add up without clipping.

// The clip in the mixer's format, which the clip's own samples often are already: then they are shared, not copied,
// since a copy of the music holds up the frame that starts it. Claiming that a clip was recorded faster than it was is
// what raises its pitch.
struct MixerSamples {
  std::shared_ptr<const Uint8> bytes;
  Uint32 length = 0;
};

MixerSamples Resample(const AudioClip& clip, float pitch) {
  const int claimedRate = static_cast<int>(std::lround(static_cast<float>(clip.SampleRate()) * pitch));
  SDL_AudioCVT conversion;
  const int needed = SDL_BuildAudioCVT(&conversion, AUDIO_S16LSB, static_cast<Uint8>(clip.Channels()), claimedRate,
                                       AUDIO_S16SYS, kStereo, kRate);
  if (needed < 0) return {};
  const std::shared_ptr<const std::vector<int16_t>> samples = clip.SharedSamples();
  const auto source = std::as_bytes(std::span(*samples));
  if (needed == 0) {
    return {{samples, reinterpret_cast<const Uint8*>(source.data())}, static_cast<Uint32>(source.size())};
  }
  auto bytes = std::make_shared<std::vector<Uint8>>(source.size() * static_cast<std::size_t>(conversion.len_mult));
  std::ranges::copy(source, reinterpret_cast<std::byte*>(bytes->data()));
  conversion.buf = bytes->data();
  conversion.len = static_cast<int>(source.size());
  if (SDL_ConvertAudio(&conversion) < 0) return {};
  bytes->resize(static_cast<std::size_t>(conversion.len_cvt));
  bytes->shrink_to_fit();
  return {{bytes, bytes->data()}, static_cast<Uint32>(bytes->size())};
}

// Takes over an opened mixer.
class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() { Mix_AllocateChannels(kChannelCount); }

  ~MixerOutput() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceId Start(const AudioClip& clip, float pitch, bool loop, VoiceState state) override {
    const int index = Mix_GroupAvailable(-1);
    if (index < 0) return VoiceId::None;  // Among so many sounds, one more would not be heard.

    Channel& channel = channels_.at(static_cast<std::size_t>(index));
    channel.voice = VoiceId{++voicesStarted_};
    channel.samples = Resample(clip, pitch);
    // The mixer only reads a chunk's samples.
    channel.chunk = {0, const_cast<Uint8*>(channel.samples.bytes.get()), channel.samples.length, MIX_MAX_VOLUME};
    SetVolume(index, state.volume);
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    if (state.paused) Mix_Pause(index);
    return channel.voice;
  }

  void Change(VoiceId voice, VoiceState state) override {
    const int index = IndexOf(voice);
    if (index == kChannelCount) return;
    SetVolume(index, state.volume);
    (state.paused ? Mix_Pause : Mix_Resume)(index);
  }

  void Stop(VoiceId voice) override {
    if (const int index = IndexOf(voice); index != kChannelCount) Mix_HaltChannel(index);
  }

 private:
  struct Channel {
    VoiceId voice = VoiceId::None;
    MixerSamples samples;  // kept while the chunk may play them
    Mix_Chunk chunk{};
  };

  static void SetVolume(int index, float volume) {
    Mix_Volume(index, static_cast<int>(Clamp01(volume) * kHeadroom * MIX_MAX_VOLUME));
  }

  // kChannelCount when the voice's channel has gone to another.
  int IndexOf(VoiceId voice) const {
    if (voice == VoiceId::None) return kChannelCount;
    return static_cast<int>(std::ranges::find(channels_, voice, &Channel::voice) - channels_.begin());
  }

  std::array<Channel, kChannelCount> channels_;
  std::uint64_t voicesStarted_ = 0;
};

}  // namespace

bool ConnectSoundDevice() {
  // With no changes allowed, SDL converts from this format to whatever the device wants.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Singleton<Speakers>().Connect(std::make_unique<MixerOutput>());
  return true;
}

}  // namespace kivo
