/*
 * Works out which days and chests are claimed, claimable or still ahead, and runs the script
 * functions that make up their rewards. All of it derives from the day reached and the last
 * claimed day and chest; the number of earned chests is computed, not stored.
 */
#include "shop/daily_rewards/daily_reward_extensions.h"

#include "engine/object/random.h"
#include "entities/contexts.h"
#include "shop/rewards/reward_preview.h"

namespace kivo::DailyRewardExtensions {
namespace {

// With lastClaimed 2 and reached 4, indexes up to 2 are claimed, 3 and 4 claimable, and 5 onwards
// not yet.
State StateOf(int index, int lastClaimed, int reached) {
  if (index <= lastClaimed) return State::Claimed;
  return index > reached ? State::NonClaimable : State::Claimable;
}

FunctionData RunOneOf(const std::vector<ScriptFunctions>& options, int seed, const char* source, bool isSandbox) {
  FunctionData run;
  run.seed = seed;
  run.isSandbox = isSandbox;
  run.source = source;
  // A new generator seeded with the index alone keeps the pick independent of earlier draws.
  const int picked = RandomGenerator(static_cast<uint64_t>(seed)).Range(0, static_cast<int>(options.size()));
  for (const ScriptFunction& function : At(options, picked, "A daily reward's options"))
    ExecuteRepeatably(*function, run, seed);
  return run;
}

}  // namespace

bool HasUnclaimedDailyReward() {
  if (!MetaCtx().hasDailyReward()) return false;
  const DailyRewardComponent& state = MetaCtx().dailyReward();
  return state.dayIndex > state.lastClaimedDayIndex || GetEarnedChestCount() > state.lastClaimedChestIndex;
}

State GetDailyRewardDayState(int dayIndex) {
  return StateOf(dayIndex, MetaCtx().dailyReward().lastClaimedDayIndex, MetaCtx().dailyReward().dayIndex);
}

State GetDailyRewardChestState(int chestIndex) {
  return StateOf(chestIndex, MetaCtx().dailyReward().lastClaimedChestIndex, GetEarnedChestCount());
}

// At least 1, as the result is used as a divisor.
int GetChestDayInterval() { return std::max(ConfigCtx().dailyRewardConfig().chestDayInterval, 1); }

// Days count from 0, hence the 1: with an interval of 3, day index 5 is the sixth day and earns
// chest 2.
int GetEarnedChestCount() { return (MetaCtx().dailyReward().dayIndex + 1) / GetChestDayInterval(); }

FunctionData RunDayReward(int dayIndex, bool isSandbox) {
  // The pools are keyed 1 to 7 and repeat weekly: day index 7 uses pool 1 again.
  const int dayInWeek = dayIndex % kDaysInWeek + 1;
  const auto* const options = ConfigCtx().dailyRewardConfig().dayRewardPoolList.Find(dayInWeek);
  if (!options) throw Error("dayRewardPool has no day {}", dayInWeek);
  return RunOneOf(*options, dayIndex, "daily_reward", isSandbox);
}

FunctionData RunChestReward(int chestIndex, bool isSandbox) {
  return RunOneOf(ConfigCtx().dailyRewardConfig().chestRewardPoolList, chestIndex, "daily_reward_chest", isSandbox);
}

}  // namespace kivo::DailyRewardExtensions
