/*
 * Reactive systems that move the daily reward state forward and pay claims. Each request arrives
 * as a flag on the state's entity; days and chests share one claim routine, differing in the mark
 * they advance and the function they run.
 */
#include "shop/daily_rewards/daily_reward_systems.h"

#include "shop/daily_rewards/daily_reward_extensions.h"
#include "shop/rewards/reward_helper.h"

namespace kivo {
namespace {

using namespace DailyRewardExtensions;

MetaEntity& StateEntity() { return *MetaCtx().dailyRewardEntity(); }

// Pays everything after `lastClaimed` up to `reached`, in one popup.
void Claim(int& lastClaimed, int reached, FunctionData (*run)(int, bool)) {
  // A repeated claim ends here, with no popup.
  if (lastClaimed >= reached) return;
  // The mark moves before anything is paid, and the loop goes by the old value: from 2 to 5, it
  // pays 3, 4 and 5.
  const int first = std::exchange(lastClaimed, reached) + 1;
  MetaCtx().dailyReward().lastClaimedDate = DateTime::UtcNow();
  StateEntity().NotifyDailyRewardChanged();
  RewardDataMap currencies, birds;
  for (int index = first; index <= reached; ++index)
    RewardHelper::FillRewardDataDictionaries(run(index, /*isSandbox=*/false), currencies, birds);
  RewardHelper::ShowRewardPopupAndCreateFlyingObjects(currencies, birds, "", "");
}

}  // namespace

void UnlockDailyRewardSystem::Execute(const MetaEntities&) {
  // Day 0 is reached and -1 claimed, so the first day can be claimed at once; chests start from 0
  // because the first is number 1.
  if (MetaCtx().playerLevel().currentLevel >= ConfigCtx().dailyRewardConfig().unlockLevel)
    MetaCtx().ReplaceDailyReward(0, -1, DateTime(), 0);
}

void DailyRewardSystem::Execute(const MetaEntities&) {
  StateEntity().setRefreshDailyRewardDay(false);
  DailyRewardComponent& state = MetaCtx().dailyReward();
  // Compares UTC calendar dates, not elapsed hours: after a claim at 23:59 the next day can open
  // at 00:00.
  if (state.dayIndex != state.lastClaimedDayIndex || DateTime::UtcNow().Date() <= state.lastClaimedDate.ToUtc().Date())
    return;
  ++state.dayIndex;
  StateEntity().NotifyDailyRewardChanged();
}

void ClaimDailyRewardSystem::Execute(const MetaEntities&) {
  StateEntity().setClaimDailyReward(false);
  Claim(MetaCtx().dailyReward().lastClaimedDayIndex, MetaCtx().dailyReward().dayIndex, RunDayReward);
}

void ClaimDailyRewardChestSystem::Execute(const MetaEntities&) {
  StateEntity().setClaimDailyRewardChest(false);
  Claim(MetaCtx().dailyReward().lastClaimedChestIndex, GetEarnedChestCount(), RunChestReward);
}

}  // namespace kivo
