// Unlocks the daily rewards, moves on to the next day, and answers claims. The game does not run these at present.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class UnlockDailyRewardSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit UnlockDailyRewardSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::PlayerLevel.Added()) {}

 private:
  bool Filter(MetaEntity&) override { return !MetaCtx().hasDailyReward(); }
  void Execute(const MetaEntities&) override;
};

// Answers a request flag on the state's entity, and clears it.
class DailyRewardRequestSystem : public ReactiveSystem<MetaEntity> {
 protected:
  using ReactiveSystem::ReactiveSystem;

 private:
  bool Filter(MetaEntity&) final { return MetaCtx().hasDailyReward(); }
};

// Adds one day at most, and none while a day is unclaimed: nothing is lost by staying away, and nothing gained.
class DailyRewardSystem final : public DailyRewardRequestSystem {
 public:
  explicit DailyRewardSystem(Contexts& contexts)
      : DailyRewardRequestSystem(contexts.meta(), MetaMatcher::RefreshDailyRewardDay.Added()) {}

 private:
  void Execute(const MetaEntities&) override;
};

class ClaimDailyRewardSystem final : public DailyRewardRequestSystem {
 public:
  explicit ClaimDailyRewardSystem(Contexts& contexts)
      : DailyRewardRequestSystem(contexts.meta(), MetaMatcher::ClaimDailyReward.Added()) {}

 private:
  void Execute(const MetaEntities&) override;
};

class ClaimDailyRewardChestSystem final : public DailyRewardRequestSystem {
 public:
  explicit ClaimDailyRewardChestSystem(Contexts& contexts)
      : DailyRewardRequestSystem(contexts.meta(), MetaMatcher::ClaimDailyRewardChest.Added()) {}

 private:
  void Execute(const MetaEntities&) override;
};

struct DailyRewardSystems : Feature {
  explicit DailyRewardSystems(Contexts& contexts) {
    Add<UnlockDailyRewardSystem>(contexts);
    Add<DailyRewardSystem>(contexts);
    Add<ClaimDailyRewardSystem>(contexts);
    Add<ClaimDailyRewardChestSystem>(contexts);
  }
};

}  // namespace kivo
