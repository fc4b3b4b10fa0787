// Plays any number of one-shots and at most one loop, in real time. It falls silent while the application is paused,
// and stops when it is disabled.
#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/object/component.h"

namespace kivo {

class AudioSource final : public Component {
 public:
  void PlayOneShot(const AudioClip& clip, float volume = 1) { Start(clip, volume, false); }

  // Takes the place of the present loop, and ends a pause.
  void PlayLoop(const AudioClip& clip, float volume = 1);

  void Stop();
  void Pause() { Set(paused_, true); }
  void UnPause() { Set(paused_, false); }
  bool IsPlaying() const { return !voices_.empty() && !paused_; }  // also while muted

  bool IsMuted() const { return muted_; }
  void SetMute(bool muted) { Set(muted_, muted); }

  // For the sounds started from now on: 2 is an octave higher and half as long.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }

  void OnUpdate() override;
  void OnPause(bool paused) override { Set(applicationPaused_, paused); }
  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    VoiceId id;
    float volume;
    bool loops;
    float secondsLeft;
  };

  void Start(const AudioClip& clip, float volume, bool loops);
  void Set(bool& flag, bool value);
  VoiceState StateAt(float volume) const { return {muted_ ? 0 : volume, paused_ || applicationPaused_}; }

  std::vector<Voice> voices_;
  float pitch_ = 1;
  bool muted_ = false;
  bool paused_ = false;
  bool applicationPaused_ = false;
};

}  // namespace kivo
