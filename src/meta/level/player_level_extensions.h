// Questions about a world's level track. Without a world id they concern the current world.
// A level below 1 or past the end of the track reads the nearest row.
#pragma once

#include <cstdint>
#include <string>

#include "entities/fwd.h"

namespace kivo {

struct PlayerLevelData;

namespace PlayerLevelHelper {

ConfigEntity& GetCurrentPlayerLevelConfig();
ConfigEntity& GetPlayerLevelConfig(const std::string& worldId);

const PlayerLevelData& GetLevelData(int64_t level);
int GetTotalLevel();
bool IsLevelMaxed();

// The experience spent to go from `level` to the next.
int GetRequiredXpToLevelUp(int level);
int GetRequiredXpToLevelUp(int level, const std::string& worldId);

// What a coin dropped by a grown plant is worth, before any multiplier.
double GetCurrentBaseCurrencyReward();
double GetWorldBaseCurrencyReward(const std::string& worldId, int level);

}  // namespace PlayerLevelHelper
}  // namespace kivo
