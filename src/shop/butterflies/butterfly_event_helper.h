// The butterfly event of the current world: a timed chase whose levels each pay a reward. Rewards are drawn three
// levels ahead and saved as script lines, so what the player was shown is what is paid.
#pragma once

#include <string>

#include "entities/fwd.h"
#include "frame/script/kivo_script.h"

namespace kivo::ButterflyEventHelper {

inline constexpr int kRewardsAhead = 3;

bool WorldHasEvents();  // a world that names no event has no butterflies
ConfigEntity& GetCurrentEventConfig();
int GetEventUnlockLevel();  // 1 outside the default world
bool IsUnlocked();
int GetRequiredPieces();  // for the level that the running event is at

// Events take the designs in turn. The code counts from 1.
int GetCurrentButterflyCode();
std::string GetPrefabPath();
std::string GetFlyingObjectPath();

// Replaces the running event, and its butterflies on the board with it.
void CreateButterflyEvent();
// The same when an ended event gives way to the next, which the tutorial hears of.
void StartNextEvent();
void CreateFirstEventIfUnlocked();
void SyncEvent();  // after time away

// Draws the next line. Throws when the tier has nothing that this player may be given.
std::string SetNewEventReward();
// Fixes what is still open in a tier's call: how much gold, which bird.
std::string BuildNewFunction(const AbstractKivoScriptFunction& function, const ConfigEntity& config);
double GetGoldRewardAmount(const ConfigEntity& config, double baseAmount);

// Known for the event's level and the two after it.
ScriptFunction GetEventRewardFunction(int eventLevel);
FunctionData PreviewReward(int eventLevel);
std::string GetRewardJson(int eventLevel);

// For the console.
void EndButterflyEvent();
void CollectNextReward();

}  // namespace kivo::ButterflyEventHelper
