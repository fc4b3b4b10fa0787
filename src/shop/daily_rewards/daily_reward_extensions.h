// The rewards for coming back each day: one for each day of a week, and a chest every few days.
// Days count from 0 and chests from 1.
#pragma once

#include "frame/script/function_data.h"

namespace kivo::DailyRewardExtensions {

inline constexpr int kDaysInWeek = 7;

enum class State { Claimed, Claimable, NonClaimable };

// Whether a day's reward or a chest can be claimed. False before daily rewards are unlocked; the others throw then.
bool HasUnclaimedDailyReward();
State GetDailyRewardDayState(int dayIndex);
State GetDailyRewardChestState(int chestIndex);
int GetChestDayInterval();
int GetEarnedChestCount();

// Which option is run depends on the number alone, so a sandbox run shows exactly what the claim gives.
FunctionData RunDayReward(int dayIndex, bool isSandbox);
FunctionData RunChestReward(int chestIndex, bool isSandbox);

}  // namespace kivo::DailyRewardExtensions
