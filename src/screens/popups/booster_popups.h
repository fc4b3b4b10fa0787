// The boosters' popups. What they show and sell is their view models' business.
#pragma once

#include "board/boosters/timed_booster.h"
#include "entities/contexts.h"
#include "entities/listeners.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class BoosterPopup : public UIPopup<> {
 public:
  static void Describe(Class<BoosterPopup>& c);
  void OnClose();  // the close button, which is reported

 protected:
  explicit BoosterPopup(BoosterType type) : booster_(type) {}

 private:
  TimedBooster booster_;
};

template <BoosterType Type>
class BoosterPopupOf final : public BoosterPopup {
 public:
  static void Describe(Class<BoosterPopupOf>& c) { c.template Base<BoosterPopup>(); }
  BoosterPopupOf() : BoosterPopup(Type) {}
};

using SeedRainPopup = BoosterPopupOf<BoosterType::SeedRain>;
using LuckySeedPopup = BoosterPopupOf<BoosterType::LuckySeed>;
using DoubleSeedPopup = BoosterPopupOf<BoosterType::DoubleSeed>;

// Explains them all.
class BoosterInfoPopup final : public UIPopup<> {
 public:
  static void Describe(Class<BoosterInfoPopup>& c) { c.Base<UIPopup>(); }
};

// Offers the shop's pack that makes seeds come sooner, and leaves once that is bought.
class SeedSpawnDecreasePopup final : public UIPopup<>, public IAnyPermanentSeedSpawnDecreaseListener {
 public:
  static void Describe(Class<SeedSpawnDecreasePopup>& c);
  void CloseAllPopups();
  void OnAnyPermanentSeedSpawnDecrease(MetaEntity&) override { Close(); }

 private:
  void OnBeforeAppear() override;
  void OnBeforeDisappear() override { metaListener_.Reset(); }

  std::string packId_;
  std::string name_;
  ScopedEntity<MetaEntity> metaListener_;
};

}  // namespace kivo
