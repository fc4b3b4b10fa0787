// How gameplay plays sounds: GameServices::EffectHandler().PlayAudio("Sounds/UI/Level-Up").
//
// Each of the game's sounds and groups plays at most once in six frames, so that a swipe through a whole field makes
// one pop and not fifty. They always play at volume 1 and pitch 1; only other keys get what the caller asks for.
#pragma once

#include <cstdint>
#include <string>

#include "core/ordered_map.h"
#include "frame/services/service.h"

namespace kivo {

class IAudioService;
class IEngineHostService;

class EffectHandlerService final : public AbstractService {
 public:
  static constexpr int kRandomClip = -1;

  EffectHandlerService(IAudioService& audioService, IEngineHostService& engineHost)
      : audioService_(audioService), engineHost_(engineHost) {}

  void OnInit() override;

  void PlayAudio(const std::string& key, float volume = 1, float pitch = 1);
  void PlayAudioWithDelay(std::string key, float delay, float volume = 1, float pitch = 1);

  // The groups are "Veggie-Pickup" and "Barn-Veggie-Fly". A key that is not registered is played as a single clip.
  void PlayAudioFromGroup(const std::string& key, int index = kRandomClip, float volume = 1, float pitch = 1);
  void PlayAudioFromGroupWithDelay(std::string key, float delay, int index = kRandomClip, float volume = 1,
                                   float pitch = 1);

  // The names that the interface's buttons use.
  void PlayStandartEffect(const std::string& key, float volume = 1, float pitch = 1) { PlayAudio(key, volume, pitch); }
  void PlayEffectFromGroup(const std::string& key, int index = kRandomClip, float volume = 1, float pitch = 1) {
    PlayAudioFromGroup(key, index, volume, pitch);
  }

  // Moments for which the music makes way.
  void LevelCompleteEffect() { PauseMusic(); }
  void OutOfMovesEffect() { PauseMusic(); }
  void AddMovesEffect() { ResumeMusicAfter(0.75f); }
  void ChapterCompleteEffect() { PauseMusicFor(1.25f); }
  void ChapterUnlockEffect() { PauseMusicFor(2); }

 private:
  static constexpr int kMinAudioFrameDiff = 5;

  // True when the key may play in this frame, which then counts as its last play.
  static bool TakeTurn(int64_t& lastFrame);

  void PauseMusic();
  void PauseMusicFor(float seconds);
  void ResumeMusicAfter(float seconds);

  IAudioService& audioService_;
  IEngineHostService& engineHost_;
  OrderedMap<std::string, int64_t> audioFrameDict_;
};

}  // namespace kivo
