/*
 * Answers questions about the farm from its config tables and the levels held on meta entities.
 * The farm's level chooses a list of sets, the set level chooses one of them, and that set lists
 * its buildings with the level each must reach. Progress is worked out from these on each call and
 * not stored here.
 */
#include "meta/farm/farm_extensions.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "shop/rewards/reward_functions.h"

namespace kivo::FarmExtensions {
namespace {

bool PaysStars(const ScriptFunction& reward) {
  const auto* const grant = dynamic_cast<const AddCurrencyKivoScriptFunction*>(reward.get());
  return grant && grant->currency.GetValue(nullptr) == Constants::Currency::STAR;
}

template <class T>
const T& OfLevel(const std::vector<T>& table, int level) {
  // Levels count from 1 and are clamped: in a table of 3, level 1 reads index 0, level 9 reads
  // index 2, and level 0 reads index 0.
  return At(table, std::max(0, std::min(level, static_cast<int>(table.size())) - 1), "The farm's table");
}

const std::vector<std::string>& Sets() {
  return GetFarmConfig(MetaCtx().farmEntity()->level().value).farmConfig().sets;
}
int LevelOf(const std::string& buildingId) { return ConfigManager::GetMetaEntity(buildingId)->level().value; }

// Of its last listing in the current set.
std::optional<int> ExitLevelOf(const std::string& buildingId) {
  const auto& set = GetCurrentFarmSetEntity().farmSetConfig();
  // The decrement sits in the condition, so the body sees the last index first and 0 last.
  for (int i = static_cast<int>(set.buildings.size()); i-- > 0;) {
    if (set.buildings[i] == buildingId) return At(set.exitLevels, i, "exitLevels");
  }
  return std::nullopt;
}

}  // namespace

ConfigEntity& GetFarmConfig(int level) { return ConfigManager::GetConfigOfLevel(ConfigMatcher::FarmConfig, level); }
int GetMaxFarmLevel() { return ConfigCtx().GetGroup(ConfigMatcher::FarmConfig).Count(); }
ConfigEntity& GetFarmSetEntity(int setLevel) { return *ConfigManager::GetConfig(OfLevel(Sets(), setLevel)); }
ConfigEntity& GetCurrentFarmSetEntity() { return GetFarmSetEntity(MetaCtx().farmEntity()->setLevel().value); }

double GetRequiredStarForTheBuilding(const std::string& id, int level) {
  return OfLevel(ConfigManager::GetConfig(id)->buildingConfig().upgradeCosts, level);
}

int GetMaxSetLevel() { return static_cast<int>(Sets().size()); }
// With 5 sets, a set level of 6 means finished.
bool IsFarmMaxedOut() { return GetMaxSetLevel() < MetaCtx().farmEntity()->setLevel().value; }
int GetRequiredUpgrade() { return static_cast<int>(GetCurrentFarmSetEntity().farmSetConfig().buildings.size()); }

int GetCurrentUpgrade() {
  const auto& set = GetCurrentFarmSetEntity().farmSetConfig();
  // Starts from everything done and subtracts the levels still missing: two buildings at level 1
  // with exit level 2 give 2 - 1 - 1 = 0, and raising one of them gives 1.
  int done = GetRequiredUpgrade();
  for (int i = 0; const std::string& building : set.buildings)
    done -= At(set.exitLevels, i++, "exitLevels") - LevelOf(building);
  return done;
}

bool IsInSet(const std::string& buildingId) { return ExitLevelOf(buildingId).has_value(); }
bool CanBeRaised(const std::string& buildingId) {
  return !IsFarmMaxedOut() && LevelOf(buildingId) < ExitLevelOf(buildingId).value_or(0);
}

int GetStarUnlockLevel() {
  if (!WorldHelper::IsDefaultWorld()) return 1;
  int level = 1;
  // If level 3 is the first whose rewards include stars, the result is 4; if no level has any, it
  // is one past the last level.
  while (level < PlayerLevelHelper::GetTotalLevel() &&
         std::ranges::none_of(PlayerLevelHelper::GetLevelData(level).rewardFunctions, PaysStars))
    ++level;
  return level + 1;
}

}  // namespace kivo::FarmExtensions
