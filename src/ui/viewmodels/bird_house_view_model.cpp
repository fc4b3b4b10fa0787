/*
 * Supplies the bird house view with the number of sleeping birds, the time left and the price of
 * waking them. Initialize attaches listeners for birds, moves and the player's level to entities
 * of its own, and subscribes to the sleep timer, the sleep state and the world. Their callbacks
 * recount the sleepers, check the unlock level again or work out the price. Several properties are
 * computed when read, so whatever changes their inputs has to announce them by name.
 */
#include "ui/viewmodels/bird_house_view_model.h"

#include "board/birds/bird_extensions.h"
#include "engine/motion/animator.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "frame/util/time_helper.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/number_extensions.h"

namespace kivo {
namespace {

using Constants::Currency::DIAMOND;

GameGroup Sleepers() { return GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Bird, GameMatcher::BirdSleep)); }

}  // namespace

void BirdHouseViewModel::Describe(Class<BirdHouseViewModel>& c) {
  using House = BirdHouseViewModel;
  c.Base<ViewModelBase>();
  c.Field("animator", &House::animator_);
  c.Property("BirdsCount", [](House& house) { return NumberExtensions::FormatString(int64_t{house.sleepers_}); });
  c.Property("HasSleepingBird", [](House& house) { return house.sleepers_ > 0; });
  c.Property("BirdInfo", [](House& house) {
    // One sleeper gives "1 bird is sleeping.", three give "3 birds are sleeping."
    return fmt::format("{}{}sleeping.\nWake them up?", house.sleepers_,
                       house.sleepers_ > 1 ? " birds are " : " bird is ");
  });
  c.Property("IsBirdsAvailable", &House::isBirdsAvailable_);
  c.Property("BirdUnlockLevel", &House::birdUnlockLevel_);
  c.Property("SleepDuration", &House::sleepDuration_);
  c.Property("TotalDuration", &House::totalDuration_);
  c.Property("RemainingTime", [](House& house) {
    // Waking the birds moves the timer past the total, so the difference can be negative; it is
    // then taken as 0.
    return TimeHelper::FormatTimeChars(std::max(0.f, house.totalDuration_ - house.sleepDuration_), true, 2);
  });
  c.Property("WakeUpPrice", &House::wakeUpPrice_);
  c.Property("WakeUpPriceString", [](House& house) {
    return house.wakeUpPrice_ > 0 ? "<sprite name=\"diamond\"> " + NumberExtensions::FormatString(house.wakeUpPrice_)
                                  : "Free";
  });
  c.Property("CanWakeUp", &House::canWakeUp_);
  c.Action("WakeUpBirds", &House::WakeUpBirds);
}

void BirdHouseViewModel::Initialize(const Value&) {
  // Drops the listeners of an earlier Initialize, which would otherwise stay beside the new ones.
  Destroy();
  SetProperty(totalDuration_, ConfigCtx().birdsConfig().sleepDuration, "TotalDuration");
  gameListener_ = GameCtx().CreateEntity();
  gameListener_->AddAnyBirdSleepListener(this);
  gameListener_->AddAnyBirdSleepRemovedListener(this);
  gameListener_->AddAnyMoveRemovedListener(this);
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyPlayerLevelListener(this);

  MetaEntity& sleep = *MetaCtx().birdsSleepTimerEntity();
  subscriptions_.push_back(sleep.SubscribeBirdsSleepTimer(this));
  subscriptions_.push_back(sleep.SubscribeBirdsSleepState(this));
  subscriptions_.push_back(MetaCtx().worldEntity()->SubscribeWorld(this));
  // The count comes before UpdateAvailability, which chooses the animation by it.
  CountSleepers();
  UpdateAvailability();
  // Called directly with the present value, so that time and price are filled in without waiting
  // for the timer to change.
  OnBirdsSleepTimer(sleep, sleep.birdsSleepTimer().value);
}

void BirdHouseViewModel::Destroy() {
  gameListener_.Reset();
  metaListener_.Reset();
  subscriptions_.clear();
}

void BirdHouseViewModel::OnAnyBirdSleep(GameEntity& bird) {
  // A bird still moving is left to OnAnyMoveRemoved.
  if (!bird.hasMove()) UpdateContent();
}

void BirdHouseViewModel::OnAnyMoveRemoved(GameEntity& entity) {
  // Anything on the board can stop moving; only a sleeping bird changes the count.
  if (entity.isBird() && entity.isBirdSleep()) UpdateContent();
}

void BirdHouseViewModel::UpdateAvailability() {
  SetProperty(birdUnlockLevel_, BirdExtensions::GetBirdUnlockLevel(), "BirdUnlockLevel");
  SetProperty(isBirdsAvailable_, MetaCtx().playerLevel().currentLevel >= birdUnlockLevel_, "IsBirdsAvailable");
  // Plays the resting state, whereas UpdateContent plays the bounce for a change in the count.
  if (animator_) animator_->Play(sleepers_ > 0 ? "Filled" : "Empty");
}

void BirdHouseViewModel::UpdateContent() {
  CountSleepers();
  // While birds are still locked the count is kept up to date, but nothing bounces.
  if (animator_ && isBirdsAvailable_) animator_->Play(sleepers_ > 0 ? "BounceFilled" : "BounceEmpty");
}

void BirdHouseViewModel::CountSleepers() {
  sleepers_ = static_cast<int>(Sleepers().Count());
  // All three are computed from sleepers_, so they are announced together at each recount.
  OnPropertyChanged("HasSleepingBird", "BirdInfo", "BirdsCount");
}

void BirdHouseViewModel::OnBirdsSleepTimer(MetaEntity&, float value) {
  sleepDuration_ = value;
  wakeUpPrice_ = PriceNow();
  canWakeUp_ = CurrencyExtensions::CanAfford(DIAMOND, wakeUpPrice_);
  OnPropertyChanged("SleepDuration", "RemainingTime", "WakeUpPrice", "WakeUpPriceString", "CanWakeUp");
}

// Free until the player has been shown how to wake them; then it falls with the time left.
double BirdHouseViewModel::PriceNow() const {
  if (!GameServices::Tutorial().IsFlowCompleted("wake_up_bird")) return 0;
  double fullPrice = 0;
  for (GameEntity& bird : Sleepers()) {
    // A bird that has BirdWork adds nothing to the price.
    if (!bird.hasBirdWork()) fullPrice += ConfigManager::GetConfig(bird)->birdConfig().wakeUpCost;
  }
  // Two birds at 10 each, with 30 of 120 slept, cost 20 * 90 / 120 = 15. The lower bound of 1
  // means that, once the tutorial flow is completed, the price never falls to 0.
  return std::max(1.f,
                  std::nearbyint(static_cast<float>(fullPrice * (totalDuration_ - sleepDuration_) / totalDuration_)));
}

void BirdHouseViewModel::WakeUpBirds() {
  MetaEntity& sleep = *MetaCtx().birdsSleepTimerEntity();
  const bool isAsleep =
      sleep.birdsSleepState().value == SleepState::SLEEPING && sleep.birdsSleepTimer().value < totalDuration_;
  // The balance is checked again here, because canWakeUp_ dates from the last change of the timer.
  if (!isAsleep || !CurrencyExtensions::CanAfford(DIAMOND, wakeUpPrice_)) return;
  CurrencyExtensions::SpendCurrency(DIAMOND, wakeUpPrice_, CurrencyEventData{"birds", "wake_up_birds"});
  // Adding the whole duration takes the timer past the end wherever it stood: 30 of 120 becomes
  // 150. With the timer there, isAsleep is false and a repeated call spends nothing.
  sleep.ReplaceBirdsSleepTimer(sleep.birdsSleepTimer().value + totalDuration_);
  UIViews::Birds.Hide();
  TutorialEvents::BirdWokeUp.SendEvent();
}

}  // namespace kivo
