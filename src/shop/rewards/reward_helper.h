// Turns what reward scripts reported into the popups and flying objects that show it.
#pragma once

#include <string>

#include "frame/script/function_data.h"
#include "ui/flying/reward_data.h"

namespace kivo {

struct RewardPopupProperties;

using CurrencyTotals = OrderedMap<std::string, double>;
using BirdTotals = OrderedMap<std::string, int>;  // pieces

struct RewardInfo {
  std::string id;
  double amount = 0;
};

namespace RewardHelper {

// Both add the run's currencies and birds to what the maps hold already.
void FillRewardDictionaries(const FunctionData& data, CurrencyTotals& currencies, BirdTotals& birds);
void FillRewardDataDictionaries(const FunctionData& data, RewardDataMap& currencies, RewardDataMap& birds);

// Through the chapter queue, which then waits until everything has flown home.
void ShowRewardPopupWithActionAndCreateFlyingObjects(const CurrencyTotals& currencies, const BirdTotals& birds,
                                                     const std::string& title, const std::string& description,
                                                     const std::string& boxId, const std::string& type);
// At once; nothing for two empty maps.
void ShowRewardPopupAndCreateFlyingObjects(const RewardDataMap& currencies, const RewardDataMap& birds,
                                           const std::string& title, const std::string& description,
                                           const std::function<void(RewardPopupProperties&)>& edit = {});

// Queues the information popup of each of these birds that is new or can be upgraded.
void CheckBirdsAfterReward(const BirdTotals& birds);

// Queues the popup of what a run has paid, and then its birds' popups. Nothing for a run that paid nothing.
void Present(const FunctionData& run, const std::string& title, const std::string& type);

// The birds promised to the next chests that are opened with a key currency: first in, first out, and saved.
void AddBirdRewardToQueue(const std::string& key, const std::string& birdId);
std::string GetBirdRewardFromQueue(const std::string& key);  // empty when there is none

// The one reward that stands for a run: its first currency, or else bird, or else box.
RewardInfo GetRewardInfo(const FunctionData& data);

}  // namespace RewardHelper
}  // namespace kivo
