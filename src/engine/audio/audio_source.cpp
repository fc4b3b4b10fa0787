/*
 * Keeps a list of voices with the seconds each has left, and passes orders on to the connected
 * output. OnUpdate counts one-shots down and drops them, while a loop stays until it is stopped or
 * replaced.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;

AudioOutput& Output() { return Singleton<Speakers>().Output(); }

}  // namespace

void AudioSource::PlayLoop(const AudioClip& clip, float volume) {
  if (const auto loop = std::ranges::find_if(voices_, &Voice::loops); loop != voices_.end()) {
    Output().Stop(loop->id);
    voices_.erase(loop);
  }
  UnPause();
  Start(clip, volume, true);
}

void AudioSource::Stop() {
  for (const Voice& voice : voices_) Output().Stop(voice.id);
  voices_.clear();
  paused_ = false;
}

void AudioSource::OnUpdate() {
  if (paused_) return;
  for (Voice& voice : voices_) voice.secondsLeft -= Time::RealDelta();
  // The output is not told: it runs a little behind the frames, and ends the sound by itself.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loops && voice.secondsLeft <= 0; });
}

void AudioSource::Start(const AudioClip& clip, float volume, bool loops) {
  if (!IsActiveAndEnabled()) return;
  // The comparison is false for a pitch that is not a number, which therefore also becomes the
  // lowest, and the division below never meets zero.
  const float pitch = pitch_ > kLowestPitch ? std::min(pitch_, kHighestPitch) : kLowestPitch;
  voices_.push_back({Output().Start(clip, pitch, loops, StateAt(volume)), volume, loops, clip.Length() / pitch});
}

// The flag must change first, since StateAt reads it for each voice.
void AudioSource::Set(bool& flag, bool value) {
  flag = value;
  for (const Voice& voice : voices_) Output().Change(voice.id, StateAt(voice.volume));
}

}  // namespace kivo
