// A seasonal event is a window of time with a world of its own. Its configuration and its meta entity share one id.
// Several events may use the same world, one after the other.
#pragma once

#include <string>

#include "entities/fwd.h"
#include "frame/script/function_data.h"

namespace kivo {

struct InGameEventConfigComponent;

namespace InGameEventHelper {

const InGameEventConfigComponent& GetConfig(const std::string& eventId);
ConfigEntityRef GetInGameEventConfigEntityFromWorldId(const std::string& worldId);  // the first; empty without one
int GetTotalLevelOfEvent(const std::string& eventId);

// Whether a different event is running in this one's world, and so owns what is saved of that world.
bool IsWorldTakenOver(const MetaEntity& event);
// Whether the player is in the event's world, and what they do there counts for it.
bool IsBeingPlayed(const MetaEntity& event);
// Copies the level and the experience into the event's record while it is being played. The level never goes down.
void RecordProgress(MetaEntity& event);

// Step 0 is the reward for completing level 1. A preview draws the same bird as the pay-out will.
void RunReward(const MetaEntity& event, int step, FunctionData& data);
FunctionData PreviewReward(const MetaEntity& event, int step);

// After the end, one more level's reward can be bought, once, by a player who earned at least one.
bool CanBuyMoreReward(const MetaEntity& event);
double GetMoreRewardPrice(const MetaEntity& event);
bool TryBuyMoreReward(MetaEntity& event);

void SendFunnelStep(const MetaEntity& event, const std::string& step);

// For the console. They move the dates of the yearly event, which follows at its next tick.
void TeaseXmasEvent();
void StartXmasEvent();
void EndEvent();

}  // namespace InGameEventHelper
}  // namespace kivo
