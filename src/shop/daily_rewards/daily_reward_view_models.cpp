/*
 * Feeds the daily rewards window and its day and chest cards from the shared daily reward state.
 * All three view models follow that state through one base class, which updates them at once and
 * on each change. The window decides which week and which row of chests to show and hands out
 * their numbers; each card then looks up its own status. Claim buttons only set a flag on the
 * state's entity, and the change comes back through the listener.
 */
#include "shop/daily_rewards/daily_reward_view_models.h"

#include "entities/contexts.h"
#include "frame/pools/list_controller.h"
#include "frame/util/time_helper.h"
#include "screens/popups/ui_views.h"
#include "shop/rewards/reward_helper.h"
#include "ui/viewmodels/reward_view_model.h"

namespace kivo {

using namespace DailyRewardExtensions;

constexpr int kChestsInRow = 5;

// Call it last in Initialize: it runs UpdateStatus straight away, which reads the fields set
// before.
void DailyRewardFollower::Follow() {
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyDailyRewardListener(this);
  UpdateStatus();
}

void DailyRewardsViewModel::Describe(Class<DailyRewardsViewModel>& c) {
  using Self = DailyRewardsViewModel;
  c.Base<ViewModelBase>();
  c.Property("IsUnlocked", &Self::isUnlocked_);
  c.Property("CurrentDay", &Self::currentDay_);
  c.Property("Rewards", &Self::rewards_);
  c.Property("Chests", &Self::chests_);
  c.Property("RemainingTime", &Self::remainingTime_);
  c.Property("ChestProgression", &Self::chestProgression_);
  c.Action("ClaimDayRewards", &Self::ClaimDayRewards);
  c.Action("ClaimChestRewards", &Self::ClaimChestRewards);
  c.Action("OpenPopup", &Self::OpenPopup);
}

void DailyRewardsViewModel::Initialize(const Value& /*arg*/) {
  // Forgetting the shown week and row forces both lists to be rebuilt when the window is
  // initialised again.
  currentWeek_ = currentChestSet_ = std::nullopt;
  Follow();
}

void DailyRewardsViewModel::OnUpdate() {
  // Runs each frame but does its work only when the UTC second changes.
  if (isUnlocked_ && DateTime::UtcNow().UnixSeconds() != lastDate_.UnixSeconds()) UpdateRemainingTime();
}

void DailyRewardsViewModel::UpdateStatus() {
  SetProperty(isUnlocked_, MetaCtx().hasDailyReward(), "IsUnlocked");
  // While locked there is no state to read, so nothing below may run.
  if (!isUnlocked_) return;
  UpdateWeek();
  UpdateChestRow();
  UpdateRemainingTime();
  SetProperty(currentDay_, MetaCtx().dailyReward().dayIndex + 1, "CurrentDay");
}

void DailyRewardsViewModel::UpdateWeek() {
  const DailyRewardComponent& state = MetaCtx().dailyReward();
  // The week holding the next day to claim, but never one not reached: with days 0 to 6 claimed
  // and day 6 still current, week 0 stays up until day 7 begins.
  const int week = std::min(state.dayIndex, state.lastClaimedDayIndex + 1) / kDaysInWeek;
  // The cards are rebuilt only when the week changes; otherwise they update themselves.
  if (std::exchange(currentWeek_, week) == week) return;
  rewards_.clear();
  // Week 1 lists day indexes 7 to 13; the last day carries a 1 where the others carry 0.
  for (int day = 0; day < kDaysInWeek; ++day)
    rewards_.push_back({week * kDaysInWeek + day, day == kDaysInWeek - 1 ? 1 : 0});
  OnPropertyChanged("Rewards");
}

void DailyRewardsViewModel::UpdateChestRow() {
  const DailyRewardComponent& state = MetaCtx().dailyReward();
  // The chest being worked towards: with an interval of 3, day indexes 12 to 14 all belong to
  // chest 5.
  const int earning = state.dayIndex / GetChestDayInterval() + 1;
  // A row stays until its last chest is claimed and the next one is under way. With chest 5 being
  // earned this gives row 0; with 5 claimed and 6 under way, row 1, listing chests 6 to 10.
  const int row = (std::min(earning, state.lastClaimedChestIndex + 1) - 1) / kChestsInRow;
  if (std::exchange(currentChestSet_, row) != row) {
    chests_.clear();
    for (int chest = 1; chest <= kChestsInRow; ++chest) chests_.push_back(row * kChestsInRow + chest);
    OnPropertyChanged("Chests");
  }
  // Kept as a fraction so the bar also moves between chests: day index 6 with an interval of 3
  // gives 7 / 3 / 5, about 0.47 of row 0.
  const float earned = static_cast<float>(state.dayIndex + 1) / static_cast<float>(GetChestDayInterval());
  SetProperty(chestProgression_, earned / kChestsInRow - static_cast<float>(row), "ChestProgression");
}

// Counts down to the next UTC midnight, the same boundary DailyRewardSystem uses to open a day.
void DailyRewardsViewModel::UpdateRemainingTime() {
  lastDate_ = DateTime::UtcNow();
  const std::string text =
      TimeHelper::FormatTimeChars((lastDate_.Date().AddDays(1) - lastDate_).TotalSeconds(), true, 2);
  if (text != remainingTime_) SetProperty(remainingTime_, text, "RemainingTime");
}

void DailyRewardsViewModel::ClaimDayRewards() { MetaCtx().dailyRewardEntity()->setClaimDailyReward(true); }
void DailyRewardsViewModel::ClaimChestRewards() { MetaCtx().dailyRewardEntity()->setClaimDailyRewardChest(true); }
void DailyRewardsViewModel::OpenPopup() { UIViews::DailyReward.Show(); }

void DailyRewardViewModel::Describe(Class<DailyRewardViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("listController", &DailyRewardViewModel::listController_);
  c.Property("DayInWeek", [](DailyRewardViewModel& card) { return card.day_ % kDaysInWeek + 1; });
  c.Property("CurrentState", &DailyRewardViewModel::currentState_);
}

void DailyRewardViewModel::Initialize(const Value& arg) {
  if (!arg.Is<int>()) return;
  // Announced as DayInWeek, which is computed from this field.
  SetProperty(day_, arg.As<int>(), "DayInWeek");
  ShowPreview();
  Follow();
}

// Reads the state without checking that it exists; the window fills its card lists only after the
// unlock.
void DailyRewardViewModel::UpdateStatus() { SetProperty(currentState_, GetDailyRewardDayState(day_), "CurrentState"); }

void DailyRewardViewModel::ShowPreview() {
  RewardDataMap currencies, birds;
  // The sandbox run picks the same option as the real claim for this day.
  RewardHelper::FillRewardDataDictionaries(RunDayReward(day_, /*isSandbox=*/true), currencies, birds);
  listController_->ClearList();
  // The index chooses the element template: 0 for currencies, then 1 for birds.
  for (int kind = 0; const RewardDataMap* rewards : {&currencies, &birds}) {
    for (const RewardEntry& entry : *rewards) {
      ListElementHandle& element = listController_->AddElementWithIndex(kind);
      element.OnDestroy([](Object& instance) { instance.Get<RewardViewModel>().Destroy(); });
      element.Instance().SetLocalScale(0.5f);
      RewardViewModel& reward = element.Instance().Get<RewardViewModel>();
      reward.Initialize(entry);
      reward.AnimateContent(false);
    }
    ++kind;
  }
}

void DailyRewardChestViewModel::Describe(Class<DailyRewardChestViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Day", &DailyRewardChestViewModel::day_);
  c.Property("CurrentState", &DailyRewardChestViewModel::currentState_);
}

void DailyRewardChestViewModel::Initialize(const Value& arg) {
  if (!arg.Is<int>()) return;
  chestIndex_ = arg.As<int>();
  // The day a player sees, counted from 1: chest 2 with an interval of 3 shows day 6.
  SetProperty(day_, chestIndex_ * GetChestDayInterval(), "Day");
  Follow();
}

void DailyRewardChestViewModel::UpdateStatus() {
  SetProperty(currentState_, GetDailyRewardChestState(chestIndex_), "CurrentState");
}

}  // namespace kivo
