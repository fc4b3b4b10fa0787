/*
 * Answers questions about a level track by going from world to world config to track to row. The
 * row lookups share RowOf, which does the clamping, so callers may pass levels outside the track.
 */
#include "meta/level/player_level_extensions.h"

#include <algorithm>

#include "entities/contexts.h"
#include "meta/worlds/world_extensions.h"

namespace kivo::PlayerLevelHelper {
namespace {

const PlayerLevelData& RowOf(ConfigEntity& track, int64_t level) {
  const auto& rows = track.playerLevelConfig().levels;
  // An empty track has no nearest row, and std::clamp must not be given an upper bound below its
  // lower one.
  if (rows.empty()) throw Error("The level track '{}' has no levels", track.uniqueId().id);
  // With ten rows, level 0 reads the first and level 14 the tenth.
  return rows[std::clamp<int64_t>(level, 1, std::ssize(rows)) - 1];
}

int CurrentLevel() { return MetaCtx().playerLevel().currentLevel; }

}  // namespace

ConfigEntity& GetCurrentPlayerLevelConfig() { return GetPlayerLevelConfig(MetaCtx().world().id); }

ConfigEntity& GetPlayerLevelConfig(const std::string& worldId) {
  const std::string& trackId = WorldHelper::GetWorldConfigEntity(worldId).worldConfig().playerLevelDataId;
  const ConfigEntityRef track = ConfigCtx().GetEntityWithUniqueId(trackId);
  if (!track) throw Error("The world '{}' names the level track '{}', which does not exist", worldId, trackId);
  return *track;
}

const PlayerLevelData& GetLevelData(int64_t level) { return RowOf(GetCurrentPlayerLevelConfig(), level); }

int GetTotalLevel() { return static_cast<int>(GetCurrentPlayerLevelConfig().playerLevelConfig().levels.size()); }

// Not a test for equality, since the level can be set beyond the end of the track.
bool IsLevelMaxed() { return CurrentLevel() >= GetTotalLevel(); }

int GetRequiredXpToLevelUp(int level) { return GetLevelData(level).requiredXp; }

int GetRequiredXpToLevelUp(int level, const std::string& worldId) {
  return RowOf(GetPlayerLevelConfig(worldId), level).requiredXp;
}

double GetCurrentBaseCurrencyReward() { return GetLevelData(CurrentLevel()).baseCurrencyReward; }

double GetWorldBaseCurrencyReward(const std::string& worldId, int level) {
  return RowOf(GetPlayerLevelConfig(worldId), level).baseCurrencyReward;
}

}  // namespace kivo::PlayerLevelHelper
