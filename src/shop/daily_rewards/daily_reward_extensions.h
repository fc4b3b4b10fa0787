// The rewards for coming back each day.
#pragma once

namespace kivo::DailyRewardExtensions {

// Whether a day's reward or a chest can be claimed. False before daily rewards are unlocked.
bool HasUnclaimedDailyReward();

}  // namespace kivo::DailyRewardExtensions
