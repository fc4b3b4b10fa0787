/*
 * Plays the game's sounds through the audio service and thins out rapid repeats. OnInit fills
 * audioFrameDict_, which maps each known clip or group to the frame of its last play; the play
 * methods look their key up there and let TakeTurn decide. Delayed plays come back to those same
 * methods once the engine host's delay is over.
 */
#include "services/game/effect_handler_service.h"

#include "engine/object/time.h"
#include "frame/services/engine_host_service.h"
#include "services/app/audio_service.h"

namespace kivo {

void EffectHandlerService::OnInit() {
  const AudioGroups groups = {
      {"Veggie-Pickup",
       {"Sounds/Board/Veggie-Pickup-1", "Sounds/Board/Veggie-Pickup-2", "Sounds/Board/Veggie-Pickup-3"}},
      {"Barn-Veggie-Fly",
       {"Sounds/Board/Barn-Veggie-Fly-1", "Sounds/Board/Barn-Veggie-Fly-2", "Sounds/Board/Barn-Veggie-Fly-3",
        "Sounds/Board/Barn-Veggie-Fly-4"}},
  };
  const std::vector<std::string> sounds = {
      "Sounds/Music/Home-Screen",
      "Sounds/Music/Gameplay",
      "Sounds/UI/UI-Tap",
      "Sounds/UI/UI-Tap-Seed",
      "Sounds/UI/UI-Tap-Boosters",
      "Sounds/UI/Pack-Purchased",
      "Sounds/UI/Coin-Purchased",
      "Sounds/UI/Level-Up",
      "Sounds/UI/UI-Tap-Order-Complete",
      "Sounds/UI/Upgrade-Veggie",
      "Sounds/Board/Barn-Veggie-Fly-4",
      "Sounds/UI/Box-Open",
      "Sounds/UI/Bird-Info",
      "Sounds/Board/Bird-Tap",
      "Sounds/Board/Area-Grow-Level-Up",
      "Sounds/Board/Veggie-Pickup-1",
      "Sounds/Board/Veggie-Pickup-2",
      "Sounds/Board/Veggie-Pickup-3",
      "Sounds/Board/Barn-Veggie-Fly-1",
      "Sounds/Board/Barn-Veggie-Fly-2",
      "Sounds/Board/Barn-Veggie-Fly-3",
      "Sounds/Board/Pick-Up-Coins",
  };
  // Having an entry is what makes a key limited; a key without one plays on every call. The 0
  // counts as a play in frame 0, so a registered key stays silent up to frame 5.
  for (const std::string& sound : sounds) audioFrameDict_.Set(sound, 0);
  // A group's entry is separate from those of its clips, so "Veggie-Pickup" and
  // "Sounds/Board/Veggie-Pickup-1" can sound in the same frame.
  for (const auto& [group, members] : groups) audioFrameDict_.Set(group, 0);
  audioService_.RegisterAudios(sounds, groups);
  AbstractService::OnInit();
}

// Writes straight into the dictionary's entry, and only when the play is allowed, so refused calls
// do not prolong the wait: after a play in frame 100, frame 105 is refused and frame 106 plays.
bool EffectHandlerService::TakeTurn(int64_t& lastFrame) {
  if (Time::FrameCount() - lastFrame <= kMinAudioFrameDiff) return false;
  lastFrame = Time::FrameCount();
  return true;
}

void EffectHandlerService::PlayAudio(const std::string& key, float volume, float pitch) {
  if (int64_t* lastFrame = audioFrameDict_.Find(key); !lastFrame) {
    audioService_.PlayEffect(key, volume, pitch);
  } else if (TakeTurn(*lastFrame)) {
    audioService_.PlayEffect(key);
  }
}

void EffectHandlerService::PlayAudioFromGroup(const std::string& key, int index, float volume, float pitch) {
  if (int64_t* lastFrame = audioFrameDict_.Find(key); !lastFrame) {
    audioService_.PlayEffect(key, volume, pitch);
  } else if (TakeTurn(*lastFrame)) {
    index == kRandomClip ? audioService_.PlayRandomEffectFromGroup(key) : audioService_.PlayEffectFromGroup(key, index);
  }
}

// The callback holds its own copy of the key because it runs after this call has returned. The
// frame limit applies when the delay ends, not when the play is requested.
void EffectHandlerService::PlayAudioWithDelay(std::string key, float delay, float volume, float pitch) {
  engineHost_.DelayedCall(*this, delay, [=, this] { PlayAudio(key, volume, pitch); });
}

void EffectHandlerService::PlayAudioFromGroupWithDelay(std::string key, float delay, int index, float volume,
                                                       float pitch) {
  engineHost_.DelayedCall(*this, delay, [=, this] { PlayAudioFromGroup(key, index, volume, pitch); });
}

void EffectHandlerService::PauseMusic() { audioService_.PauseMusic(); }

void EffectHandlerService::PauseMusicFor(float seconds) {
  PauseMusic();
  ResumeMusicAfter(seconds);
}

void EffectHandlerService::ResumeMusicAfter(float seconds) {
  engineHost_.DelayedCall(*this, seconds, [this] { audioService_.UnPauseMusic(); });
}

}  // namespace kivo
