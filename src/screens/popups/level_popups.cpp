/*
 * Binds the popups of level play to their actions. The pause popup mirrors the audio service's two
 * switches, and the energy popup listens to a currency while it is open and closes itself when an
 * amount above zero is reported.
 */
#include "screens/popups/level_popups.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/app_services.h"
#include "frame/services/game_services.h"
#include "services/app/audio_service.h"
#include "services/game/effect_handler_service.h"

namespace kivo {

void PreLevelPopup::Describe(Class<PreLevelPopup>& c) {
  c.Base<UIPopup>();
  c.Action("LoadLevel", &PreLevelPopup::Close);
}

void LevelPausePopup::Describe(Class<LevelPausePopup>& c) {
  c.Base<UIPopup>();
  c.Property("IsMusicEnabled", &LevelPausePopup::isMusicEnabled_);
  c.Property("IsSoundEnabled", &LevelPausePopup::isSoundEnabled_);
  c.Action("ToggleSounds", &LevelPausePopup::ToggleSounds);
  c.Action("ToggleMusic", &LevelPausePopup::ToggleMusic);
}

// Flips what the audio service reports, not the popup's own copy, and then reads the result back,
// so the switch shows the state the service really holds.
void LevelPausePopup::ToggleSounds() {
  AppServices::Audio().EnableEffects(!AppServices::Audio().IsEffectsEnabled());
  ReadSwitches();
}

void LevelPausePopup::ToggleMusic() {
  AppServices::Audio().EnableMusic(!AppServices::Audio().IsMusicEnabled());
  ReadSwitches();
}

// Also runs as the popup appears, which picks up changes made elsewhere since it was last open.
void LevelPausePopup::ReadSwitches() {
  SetProperty(isMusicEnabled_, AppServices::Audio().IsMusicEnabled(), "IsMusicEnabled");
  SetProperty(isSoundEnabled_, AppServices::Audio().IsEffectsEnabled(), "IsSoundEnabled");
}

void LevelEndPopup::Describe(Class<LevelEndPopup>& c) {
  c.Base<UIPopup>();
  c.Field("title", &LevelEndPopup::title_);
  c.Property("Title", &LevelEndPopup::title_);
  c.Action("GoBack", &LevelEndPopup::Close);
}

void LevelCompletePopup::OnBeforeAppear() { GameServices::EffectHandler().LevelCompleteEffect(); }

void OutOfEnergyPopup::Describe(Class<OutOfEnergyPopup>& c) {
  c.Base<UIPopup>();
  c.Action("ClosePopup", &OutOfEnergyPopup::Close);
}

void OutOfEnergyPopup::OnBeforeAppear() {
  // Ends a subscription left from an earlier appearance before the new one is made, so that two
  // never overlap.
  energyChanges_.Reset();
  energyChanges_ = ConfigManager::GetMetaEntity("energy")->SubscribeCurrency(this);
}

void OutOfEnergyPopup::OnCurrency(MetaEntity& /*entity*/, double amount) {
  // Zero or less leaves the popup open.
  if (amount > 0) Close();
}

}  // namespace kivo
