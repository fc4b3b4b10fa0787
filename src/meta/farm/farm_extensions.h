// The farm of buildings that stars raise.
#pragma once

#include <string>

#include "entities/fwd.h"

namespace kivo::FarmExtensions {

// A level beyond either end has the nearest entry, so a finished farm stays at its last set.
ConfigEntity& GetFarmConfig(int level);
// The number of farms in the data files: the highest level that has a look of its own.
int GetMaxFarmLevel();
ConfigEntity& GetFarmSetEntity(int setLevel);
ConfigEntity& GetCurrentFarmSetEntity();
double GetRequiredStarForTheBuilding(const std::string& id, int level);

int GetMaxSetLevel();
bool IsFarmMaxedOut();

// The level-ups that the current set asks for, and those of them that are done.
int GetRequiredUpgrade();
int GetCurrentUpgrade();

// Whether the current set lists the building, and whether it still wants it raised.
bool IsInSet(const std::string& buildingId);
bool CanBeRaised(const std::string& buildingId);

// The player level that is reached by the first level-up that pays stars; 1 outside the default world.
int GetStarUnlockLevel();

}  // namespace kivo::FarmExtensions
