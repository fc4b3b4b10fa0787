// The popups of a game that is played level by level. The farm is not, so none of them is in the interface scene.
#pragma once

#include "ecs/listeners.h"
#include "entities/listeners.h"
#include "screens/popups/properties/level_end_popup_properties.h"
#include "screens/popups/properties/pre_level_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class PreLevelPopup final : public UIPopup<PreLevelPopupProperties> {
 public:
  static void Describe(Class<PreLevelPopup>& c);
};

class LevelPausePopup final : public UIPopup<> {
 public:
  static void Describe(Class<LevelPausePopup>& c);

 private:
  void OnBeforeAppear() override { ReadSwitches(); }
  void ToggleSounds();
  void ToggleMusic();
  void ReadSwitches();

  bool isMusicEnabled_ = false;
  bool isSoundEnabled_ = false;
};

class LevelEndPopup final : public UIPopup<LevelEndPopupProperties> {
 public:
  static void Describe(Class<LevelEndPopup>& c);

 private:
  std::string title_;
};

// Pauses the music as it appears.
class LevelCompletePopup final : public UIPopup<> {
 private:
  void OnBeforeAppear() override;
};

// Closes by itself once there is energy again. It needs a currency named "energy".
class OutOfEnergyPopup final : public UIPopup<>, public ICurrencyListener {
 public:
  static void Describe(Class<OutOfEnergyPopup>& c);

 private:
  void OnBeforeAppear() override;
  void OnAfterDisappear() override { energyChanges_.Reset(); }
  void OnCurrency(MetaEntity& entity, double amount) override;

  Subscription energyChanges_;
};

}  // namespace kivo
