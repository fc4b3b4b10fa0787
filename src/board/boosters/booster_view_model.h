// One timed booster, for its tile and its popup. The commands do not ask for its state: a template shows the button
// that activates only while IsReady, and the one that purchases only while IsCharging.
#pragma once

#include "board/boosters/booster_watcher.h"
#include "engine/draw/sprite.h"

namespace kivo {

class Animator;

// The type is fixed at construction and chooses config, popup and events. The constructor is
// protected, so objects are made through BoosterViewModelOf.
class BoosterViewModel : public BoosterWatcher, public ICurrencyListener {
 public:
  static void Describe(Class<BoosterViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;
  // The amount passed in is ignored; UpdateSpares reads the currency again.
  void OnCurrency(MetaEntity&, double) override { UpdateSpares(); }

  void OnBoosterButtonClicked();
  void OnActivateButton();
  void OnPurchaseButtonClicked();
  void ShowInfoText();
  void PlayAnimation(const std::string& anim);

 protected:
  explicit BoosterViewModel(BoosterType type) : booster_(type) {}

 private:
  void OnBoosterChanged(BoosterType type) override;
  void UpdateAll() override;
  // Must follow each change made to booster_ here, since the properties show copies.
  void SetContent();
  void UpdateSpares();
  void OfferDiamonds() const;

  // These three answer from the last SetContent, not from the booster itself.
  bool IsReady() const { return state_ == BoosterState::READY; }
  bool IsActive() const { return state_ == BoosterState::ACTIVE; }
  bool IsCharging() const { return state_ == BoosterState::RECHARGE; }
  bool HasBooster() const { return amount_ > 0; }
  // Spares are kept as a currency under the booster's own id.
  std::string CurrencyName() const { return booster_.Id(); }

  TimedBooster booster_;
  Ref<Animator> animator_;  // the seed rain's cloud
  // Set in Initialize and emptied in Destroy.
  Subscription spares_;

  std::string name_;
  std::string description_;
  Sprite image_;
  BoosterState state_ = BoosterState::READY;
  // Its share of rechargeTime_ is the charging bar.
  float timer_ = 0;
  float activeTime_ = 0;
  float rechargeTime_ = 0;
  float activeFillPercentage_ = 0;
  float chargingFillPercentage_ = 0;
  // Refreshed only while recharging.
  float price_ = 0;
  std::string remainingTime_;
  int unlockLevel_ = 0;
  // Locked until the first UpdateAll, so an early click gives just the hint.
  bool isLocked_ = true;
  int amount_ = 0;
};

// Gives each type a class of its own with a constructor that takes no arguments.
template <BoosterType Type>
class BoosterViewModelOf final : public BoosterViewModel {
 public:
  // All properties and actions come from the base, so a new one is added there once.
  static void Describe(Class<BoosterViewModelOf>& c) { c.template Base<BoosterViewModel>(); }
  BoosterViewModelOf() : BoosterViewModel(Type) {}
};

using SeedRainViewModel = BoosterViewModelOf<BoosterType::SeedRain>;
using LuckySeedViewModel = BoosterViewModelOf<BoosterType::LuckySeed>;
using RichPlantsViewModel = BoosterViewModelOf<BoosterType::RichPlants>;
using DoubleSeedViewModel = BoosterViewModelOf<BoosterType::DoubleSeed>;

}  // namespace kivo
