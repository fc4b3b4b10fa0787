// The butterfly event of the current world.
#pragma once

#include <string>

#include "entities/fwd.h"

namespace kivo::ButterflyEventHelper {

ConfigEntity& GetCurrentEventConfig();
int GetEventUnlockLevel();    // 1 outside the default world
int GetRequiredPieces();      // for the tier that the running event is at
std::string GetPrefabPath();  // of the kind of butterfly that the running event has
std::string GetRewardJson(int eventLevel);

void CreateButterflyEvent();

}  // namespace kivo::ButterflyEventHelper
