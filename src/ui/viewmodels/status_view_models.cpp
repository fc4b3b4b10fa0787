/*
 * Supplies the bound texts, bars and button of the level display, splash screen, frame counter and
 * energy offer. In each model, Describe ties names to fields, and a later change is announced
 * under the same name, so the two spellings must agree. The level model reads its whole state
 * afresh on either of its events, while the energy model reads the configuration once, when it is
 * initialised.
 */
#include "ui/viewmodels/status_view_models.h"

#include "engine/draw/canvas_group.h"
#include "engine/object/time.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "screens/popups/ui_helper.h"

namespace kivo {

void PlayerLevelViewModel::Describe(Class<PlayerLevelViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Level", &PlayerLevelViewModel::level_);
  c.Property("XpAmount", &PlayerLevelViewModel::xpAmount_);
  c.Property("MaxXpAmount", &PlayerLevelViewModel::maxXpAmount_);
  c.Property("IsMaxedOut", &PlayerLevelViewModel::isMaxedOut_);
}

void PlayerLevelViewModel::Initialize(const Value&) {
  // Drops the subscriptions of an earlier Initialize, so that a second one doesn't leave each
  // event arriving twice.
  Destroy();
  if (!MetaCtx().hasPlayerLevel()) return;
  subscriptions_.push_back(MetaCtx().playerLevelEntity()->SubscribePlayerLevel(this));
  subscriptions_.push_back(ConfigManager::GetMetaEntity(Constants::Currency::XP)->SubscribeCurrency(this));
  Refresh();
}

void PlayerLevelViewModel::Refresh() {
  level_ = MetaCtx().playerLevel().currentLevel;
  isMaxedOut_ = PlayerLevelHelper::IsLevelMaxed();
  maxXpAmount_ = PlayerLevelHelper::GetRequiredXpToLevelUp(level_);
  // Must follow the two lines above, whose results it uses.
  xpAmount_ = isMaxedOut_ ? maxXpAmount_ : CurrencyExtensions::GetCurrency(Constants::Currency::XP);
  OnPropertyChanged("Level", "XpAmount", "MaxXpAmount", "IsMaxedOut");
}

void SplashScreenViewModel::Describe(Class<SplashScreenViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("canvasGroup", &SplashScreenViewModel::canvasGroup_);
  c.Field("bar", &SplashScreenViewModel::bar_);
  c.Property("Current", &SplashScreenViewModel::current_);
  c.Property("Max", &SplashScreenViewModel::max_);
}

void SplashScreenViewModel::Close() {
  bar_->SetActive(false);
  canvasGroup_->SetAlpha(1);
  // The board is ready when the splash closes: touches pass through it while it fades.
  canvasGroup_->SetBlocksRaycasts(false);
  StartRoutine(FadeOut());
}

Routine SplashScreenViewModel::FadeOut() {
  constexpr float kSeconds = 0.5f;
  // The board is built in the game's first frames.
  co_await NextFrame();
  co_await NextFrame();
  // Alpha falls by 2 a second: after 0.25 seconds it is 0.5. The loop ends without setting 0, and
  // switching the object off hides what remains.
  for (float t = 0; t < kSeconds; t += Time::Delta()) {
    canvasGroup_->SetAlpha(1 - t / kSeconds);
    co_await NextFrame();
  }
  Owner().SetActive(false);
}

void FpsViewModel::Describe(Class<FpsViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Fps", &FpsViewModel::fps_);
}

void FpsViewModel::OnUpdate() {
  // Moves a tenth of the way to the newest frame time, so one slow frame barely shows: from 0.02,
  // a frame of 0.12 gives 0.03, or "Fps:33.3".
  deltaTime_ = Lerp(deltaTime_, Time::Delta(), 0.1f);
  SetProperty(fps_, fmt::format("Fps:{:.1f}", 1 / deltaTime_), "Fps");
}

void EnergyViewModel::Describe(Class<EnergyViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("RefillCost", &EnergyViewModel::refillCost_);
  c.Property("AdRewardAmount", &EnergyViewModel::adRewardAmount_);
  c.Action("Refill", &EnergyViewModel::Refill);
}

void EnergyViewModel::Initialize(const Value&) {
  const auto& config = ConfigCtx().energyConfig();
  refillCost_ = UIHelper::FormatCurrency(config.refillCostCurrency, config.refillCost);
  adRewardAmount_ = config.adRewardAmount;
}

void EnergyViewModel::Refill() {
  constexpr int kToTheLimit = -1;
  const auto& config = ConfigCtx().energyConfig();
  if (!CurrencyExtensions::CanAfford(config.refillCostCurrency, config.refillCost)) return;
  // Only files a request that carries its own price; nothing is deducted here.
  MetaCtx().CreateEntity().AddAddEnergy(kToTheLimit, config.refillCost, config.refillCostCurrency);
}

}  // namespace kivo
