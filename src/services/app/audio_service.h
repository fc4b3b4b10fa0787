// Plays the music and the sound effects, and keeps the player's two switches. Clips are known by their resource path.
// Gameplay goes through EffectHandlerService, which keeps a burst of one sound from piling up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "frame/services/service.h"

namespace kivo {

class AudioClip;
class AudioSource;
class ICorePersistenceService;
class Object;

using AudioGroups = OrderedMap<std::string, std::vector<std::string>>;

// The operations return whether they acted.
class IAudioService {
 public:
  virtual ~IAudioService() = default;

  // A path without a clip is skipped. The groups replace the earlier ones.
  virtual void RegisterAudios(const std::vector<std::string>& audioList, AudioGroups audioGroupDictionary = {}) = 0;

  // Music that is switched off still plays, muted, so that switching it on is heard at once.
  virtual bool PlayMusic(const std::string& clipKey, float volume = 1) = 0;
  virtual bool StopMusic() = 0;
  virtual bool PauseMusic() = 0;
  virtual bool UnPauseMusic() = 0;
  virtual bool EnableMusic(bool isMusicEnabled) = 0;
  virtual bool IsMusicEnabled() const = 0;

  virtual bool PlayEffect(const std::string& clipKey, float volume = 1, float pitch = 1) = 0;
  virtual bool PlayRandomEffectFromGroup(const std::string& groupKey, float volume = 1, float pitch = 1) = 0;
  virtual bool PlayEffectFromGroup(const std::string& groupKey, int clipIndex, float volume = 1, float pitch = 1) = 0;
  virtual bool PlayLoopEffect(const std::string& clipKey, float volume = 1) = 0;
  virtual bool StopLoopEffect(const std::string& clipKey) = 0;
  virtual bool EnableEffects(bool isEffectsEnabled) = 0;
  virtual bool IsEffectsEnabled() const = 0;
};

class AudioService final : public AbstractService, public IAudioService {
 public:
  explicit AudioService(ICorePersistenceService& corePersistence) : corePersistence_(corePersistence) {}

  void OnInit() override;
  void RegisterAudios(const std::vector<std::string>& audioList, AudioGroups audioGroupDictionary = {}) override;

  bool PlayMusic(const std::string& clipKey, float volume = 1) override;
  bool StopMusic() override;
  bool PauseMusic() override;
  bool UnPauseMusic() override;
  bool EnableMusic(bool isMusicEnabled) override;
  bool IsMusicEnabled() const override { return isMusicEnabled_; }

  bool PlayEffect(const std::string& clipKey, float volume = 1, float pitch = 1) override;
  bool PlayRandomEffectFromGroup(const std::string& groupKey, float volume = 1, float pitch = 1) override;
  bool PlayEffectFromGroup(const std::string& groupKey, int clipIndex, float volume = 1, float pitch = 1) override;
  bool PlayLoopEffect(const std::string& clipKey, float volume = 1) override;
  bool StopLoopEffect(const std::string& clipKey) override;
  bool EnableEffects(bool isEffectsEnabled) override;
  bool IsEffectsEnabled() const override { return isEffectsEnabled_; }

 private:
  // Both log a key that they do not know.
  std::shared_ptr<const AudioClip> FindClip(const std::string& clipKey) const;
  const std::vector<std::string>* FindGroup(const std::string& groupKey) const;

  AudioSource& AddEffectSource();
  AudioSource& EffectSourceFor(float pitch);
  AudioSource& LoopSourceFor(const std::string& clipKey);

  ICorePersistenceService& corePersistence_;
  OrderedMap<std::string, std::shared_ptr<const AudioClip>> audioClips_;
  AudioGroups audioGroups_;
  Ref<Object> audioPlayer_;
  Ref<AudioSource> musicAudioSource_;
  std::vector<Ref<AudioSource>> effectAudioSources_;  // the loops' sources too
  OrderedMap<std::string, Ref<AudioSource>> loopableAudioSourceDict_;
  bool isMusicEnabled_ = true;
  bool isEffectsEnabled_ = true;
};

}  // namespace kivo
