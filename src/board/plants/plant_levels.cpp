// The part of PlantExtensions that concerns a plant's level.
#include "board/plants/plant_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/plot/plot_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"

namespace kivo::PlantExtensions {
namespace {

const PlantConfigComponent& ConfigOf(const std::string& id) { return ConfigManager::GetConfig(id)->plantConfig(); }
int LevelOf(const std::string& id) { return ConfigManager::GetMetaEntity(id)->level().value; }

// A level past the table's end has its last entry.
template <class T>
T ForLevel(const std::vector<T>& table, int level, std::string_view what) {
  // Levels count from 1. In a table of 3, level 1 reads index 0 and level 5 reads index 2; level 0
  // or an empty table would ask for index -1.
  return At(table, std::min<int64_t>(level, std::ssize(table)) - 1, what);
}

}  // namespace

int GetHarvestAmount(MetaEntity& plant) {
  return ForLevel(ConfigOf(plant.uniqueId().id).harvestYields, plant.level().value, "harvestYields");
}
double GetPlantUpgradePrice(const std::string& id) {
  return ForLevel(ConfigOf(id).upgradeCosts, LevelOf(id), "upgradeCosts");
}
// Each cost is the price of leaving one level, so 3 costs allow upgrades from levels 1 to 3, and
// level 4 is the end.
bool IsMaxedOut(const std::string& id) { return LevelOf(id) > std::ssize(ConfigOf(id).upgradeCosts); }
bool IsPlotMaxedOut(const std::string& id) {
  return LevelOf(id) >= PlotExtensions::GetCurrentPlotConfig().plotConfig().maxPlantLevel;
}

bool CanUpgrade(const std::string& id) {
  const MetaEntityRef plant = MetaCtx().GetEntityWithUniqueId(id);
  // The checks that look up the level come after the test for a record, so an id without one gives
  // false here.
  return plant && !plant->isLocked() && !IsMaxedOut(id) && !IsPlotMaxedOut(id) &&
         CurrencyExtensions::CanAfford(WorldHelper::GetCurrentWorldCurrency(), GetPlantUpgradePrice(id));
}

bool CanUpgradeAny() { return std::ranges::any_of(WorldHelper::GetCurrentWorldPlants(), CanUpgrade); }

bool TryUpgrade(const std::string& id) {
  if (!CanUpgrade(id)) return false;
  // The price depends on the level, so it is paid before the level goes up.
  CurrencyExtensions::SpendCurrency(WorldHelper::GetCurrentWorldCurrency(), GetPlantUpgradePrice(id),
                                    CurrencyEventData{"upgrade_plant", id});
  ConfigManager::GetMetaEntity(id)->ReplaceLevel(LevelOf(id) + 1);
  // Reads the level again, so the event carries the new one.
  GameServices::AnalyticsHandler().SendUpgradePlantEvent(id, LevelOf(id));
  TutorialEvents::PlantUpgraded.SendEvent();
  return true;
}

}  // namespace kivo::PlantExtensions
