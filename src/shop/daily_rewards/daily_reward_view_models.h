// The daily rewards window: a week of day cards over a row of five chests.
#pragma once

#include "entities/contexts.h"
#include "shop/daily_rewards/daily_reward_extensions.h"
#include "ui/binding/list_binding_data.h"
#include "ui/binding/view_model.h"

namespace kivo {

class ListController;

// Runs UpdateStatus at once and after each change of the daily rewards.
class DailyRewardFollower : public ViewModelBase, public IAnyDailyRewardListener {
 public:
  void Destroy() final { metaListener_.Reset(); }
  void OnAnyDailyReward(MetaEntity&, int, int, DateTime, int) final { UpdateStatus(); }

 protected:
  void Follow();

 private:
  virtual void UpdateStatus() = 0;

  ScopedEntity<MetaEntity> metaListener_;
};

class DailyRewardsViewModel final : public DailyRewardFollower {
 public:
  static void Describe(Class<DailyRewardsViewModel>& c);

  void Initialize(const Value& arg) override;
  void OnUpdate() override;

  void ClaimDayRewards();
  void ClaimChestRewards();
  void OpenPopup();

 private:
  void UpdateStatus() override;
  void UpdateWeek();
  void UpdateChestRow();
  void UpdateRemainingTime();

  std::optional<int> currentWeek_, currentChestSet_;
  DateTime lastDate_;
  bool isUnlocked_ = false;
  int currentDay_ = 0;
  std::vector<ListBindingIndexData> rewards_;
  std::vector<int> chests_;
  std::string remainingTime_;
  float chestProgression_ = 0;
};

// Initialised with the day's index.
class DailyRewardViewModel final : public DailyRewardFollower {
 public:
  static void Describe(Class<DailyRewardViewModel>& c);
  void Initialize(const Value& arg) override;

 private:
  void UpdateStatus() override;
  void ShowPreview();

  Ref<ListController> listController_;  // a currency's template, then a bird's
  int day_ = 0;
  DailyRewardExtensions::State currentState_ = DailyRewardExtensions::State::NonClaimable;
};

// Initialised with the chest's number.
class DailyRewardChestViewModel final : public DailyRewardFollower {
 public:
  static void Describe(Class<DailyRewardChestViewModel>& c);
  void Initialize(const Value& arg) override;

 private:
  void UpdateStatus() override;

  int chestIndex_ = 0;
  int day_ = 0;
  DailyRewardExtensions::State currentState_ = DailyRewardExtensions::State::NonClaimable;
};

}  // namespace kivo
