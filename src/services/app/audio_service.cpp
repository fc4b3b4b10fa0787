/*
 * Plays music through one looping source and effects through a pool of sources that grows on
 * demand, all of them on a single object made in OnInit. OnInit has to run before anything is
 * played or switched, because the sources do not exist until then. RegisterAudios supplies the
 * clips and the groups; a group holds only clip keys, which are looked up again at each play.
 * Music is switched by muting its source, whereas effects that are switched off are not started at
 * all.
 */
#include "services/app/audio_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/object.h"
#include "engine/object/random.h"
#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/util/dbg.h"

namespace kivo {
namespace {

constexpr auto kYellow = "FFFF00";

}  // namespace

void AudioService::OnInit() {
  Dbg::Log("Initialization of Audio Service");
  // Without a saved choice both switches start as on.
  isMusicEnabled_ = corePersistence_.Get(CoreKeys::kMusic, true);
  isEffectsEnabled_ = corePersistence_.Get(CoreKeys::kEffects, true);
  audioPlayer_ = Object::Create("Audio Player");
  musicAudioSource_ = audioPlayer_->Add<AudioSource>();
  musicAudioSource_->SetMute(!isMusicEnabled_);
  AddEffectSource();
  AbstractService::OnInit();
}

void AudioService::RegisterAudios(const std::vector<std::string>& audioList, AudioGroups audioGroupDictionary) {
  for (const std::string& path : audioList) {
    // Clips from earlier calls stay registered, unlike the groups, which are replaced as a whole.
    if (auto clip = AudioClip::Load(path)) audioClips_.Set(path, std::move(clip));
  }
  audioGroups_ = std::move(audioGroupDictionary);
}

bool AudioService::PlayMusic(const std::string& clipKey, float volume) {
  const auto clip = FindClip(clipKey);
  if (clip) musicAudioSource_->PlayLoop(*clip, volume);
  return clip != nullptr;
}

bool AudioService::StopMusic() {
  musicAudioSource_->Stop();
  return true;
}

bool AudioService::PauseMusic() {
  musicAudioSource_->Pause();
  return true;
}

bool AudioService::UnPauseMusic() {
  musicAudioSource_->UnPause();
  return true;
}

bool AudioService::EnableMusic(bool isMusicEnabled) {
  isMusicEnabled_ = isMusicEnabled;
  corePersistence_.Set(CoreKeys::kMusic, isMusicEnabled);
  musicAudioSource_->SetMute(!isMusicEnabled);
  return true;
}

bool AudioService::PlayEffect(const std::string& clipKey, float volume, float pitch) {
  // With effects switched off the key is not even looked up, so an unknown one is not logged then.
  const auto clip = isEffectsEnabled_ ? FindClip(clipKey) : nullptr;
  if (!clip) return false;
  AudioSource& source = EffectSourceFor(pitch);
  source.SetPitch(pitch);
  source.PlayOneShot(*clip, volume);
  return true;
}

bool AudioService::PlayRandomEffectFromGroup(const std::string& groupKey, float volume, float pitch) {
  const auto* group = isEffectsEnabled_ ? FindGroup(groupKey) : nullptr;
  return group &&
         PlayEffectFromGroup(groupKey, EngineRandom().Range(0, static_cast<int>(group->size())), volume, pitch);
}

bool AudioService::PlayEffectFromGroup(const std::string& groupKey, int clipIndex, float volume, float pitch) {
  const auto* group = isEffectsEnabled_ ? FindGroup(groupKey) : nullptr;
  if (group) PlayEffect(At(*group, clipIndex, groupKey), volume, pitch);
  return group != nullptr;
}

bool AudioService::PlayLoopEffect(const std::string& clipKey, float volume) {
  const auto clip = isEffectsEnabled_ ? FindClip(clipKey) : nullptr;
  if (!clip) return false;
  AudioSource& source = LoopSourceFor(clipKey);
  source.SetPitch(1);  // It may have played one-shots while it was idle.
  source.PlayLoop(*clip, volume);
  return true;
}

bool AudioService::StopLoopEffect(const std::string& clipKey) {
  LoopSourceFor(clipKey).Stop();
  return true;
}

bool AudioService::EnableEffects(bool isEffectsEnabled) {
  isEffectsEnabled_ = isEffectsEnabled;
  corePersistence_.Set(CoreKeys::kEffects, isEffectsEnabled);
  // Effects that are already sounding, loops included, are muted rather than stopped, so a running
  // loop is heard again when the switch goes back on.
  for (const Ref<AudioSource>& source : effectAudioSources_) source->SetMute(!isEffectsEnabled);
  return true;
}

std::shared_ptr<const AudioClip> AudioService::FindClip(const std::string& clipKey) const {
  auto clip = audioClips_.GetOr(clipKey);
  if (!clip) Dbg::Log("Audio Clips does not contain a clip with the key : " + clipKey, kYellow);
  return clip;
}

const std::vector<std::string>* AudioService::FindGroup(const std::string& groupKey) const {
  const auto* group = audioGroups_.Find(groupKey);
  if (!group) Dbg::Log("Audio Groups does not contain a group with the key : " + groupKey, kYellow);
  return group;
}

AudioSource& AudioService::AddEffectSource() {
  // The result refers to the source itself and not to its slot in the vector, so it stays usable
  // when the vector grows.
  return *effectAudioSources_.emplace_back(audioPlayer_->Add<AudioSource>());
}

// A source has one pitch, so effects can share it only when they agree on that.
AudioSource& AudioService::EffectSourceFor(float pitch) {
  // The first match wins. While the only source plays at pitch 1, another effect at pitch 1 shares
  // it, but one at 1.2 gets a new source, since changing the pitch would bend the sound that is
  // still playing.
  for (const Ref<AudioSource>& source : effectAudioSources_) {
    if (!source->IsPlaying() || source->Pitch() == pitch) return *source;
  }
  return AddEffectSource();
}

AudioSource& AudioService::LoopSourceFor(const std::string& clipKey) {
  // A clip key keeps its source for good, which is how StopLoopEffect finds the loop again. The
  // source is also in the effect pool, so one-shots may borrow it.
  Ref<AudioSource>& source = loopableAudioSourceDict_[clipKey];
  if (!source) source = AddEffectSource();
  return *source;
}

}  // namespace kivo
