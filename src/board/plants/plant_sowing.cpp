// The part of PlantExtensions that chooses and makes plants.
#include "board/field/board_extensions.h"
#include "board/game/unique_id.h"
#include "board/plants/plant_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/util/random_utils.h"
#include "meta/plot/plot_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"

namespace kivo::PlantExtensions {
namespace {

using Weights = OrderedMap<std::string_view, float>;

OrderedMap<std::string, int>& Supply() { return GameCtx().levelSession().metrics.plantDict; }

void AddSupply(const std::string& id) {
  int& supply = Supply()[id];
  // A growing plant counts as many as its level: level 3 adds 3. The sum is made in double so that
  // a huge supply stops at the limits of int instead of overflowing.
  supply = SaturateCast<int>(static_cast<double>(supply) + ConfigManager::GetMetaEntity(id)->level().value);
}

}  // namespace

// Needs a level session, since the supply is kept there. The new plant is counted at once, so the
// next call to GetOrderFocusedPlant already reckons with it.
GameEntity& CreatePlant(const std::string& id, Vec2 position) {
  const float timeToGrow = ConfigManager::GetConfig(id)->plantConfig().timeToGrow;
  GameEntity& plant = GameCtx().CreateEntity();
  plant.AddConfigId(id);
  plant.AddUniqueId(NewUniqueId());
  plant.setBoardObject(true);
  plant.AddPosition({position, 0});
  plant.AddPlantProducing(timeToGrow, 0);
  plant.setPlant(true);
  plant.setGoldenSeed(EngineRandom().Value() < BoardHelper::GetCurrentBoardLevel().goldenSeedChance ||
                      IsLuckySeedActive());
  // Keeps the booster's state at sowing; PlantView picks the falling seed's trail by it, even if
  // the booster has ended since.
  plant.setLuckySeedPlant(IsLuckySeedActive());
  AddSupply(id);
  return plant;
}

std::string GetRandomPlant() {
  Weights weights;
  for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Plant).NoneOf(MetaMatcher::Locked))) {
    weights[plant.uniqueId().id] = ConfigManager::GetConfig(plant.uniqueId().id)->plantConfig().spawnChance;
  }
  return weights.empty() ? "zu_tomato" : std::string(RandomUtils::GetWeightedRandom(weights));
}

std::string GetOrderFocusedPlant() {
  Weights weights;
  for (GameEntity& order : GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Order).NoneOf(GameMatcher::Destroyed))) {
    for (const auto& [id, amount] : order.order().requirements) {
      const ConfigEntityRef config = ConfigManager::GetConfig(id);
      const bool growsHere = config->hasPlantConfig() && ConfigManager::HasMetaEntity(id);
      // Each order is compared with the whole supply on its own. With 3 in supply, a demand for 5
      // puts the plant in the draw and a demand for 3 does not.
      if (growsHere && Supply().GetOr(id) < amount) weights[id] = config->plantConfig().spawnChance;
    }
  }
  return weights.empty() ? GetRandomPlant() : std::string(RandomUtils::GetWeightedRandom(weights));
}

float GetOrderFocusChance() {
  const float luck = IsLuckySeedActive() ? ConfigCtx().luckySeedConfig().orderPlantPercentage : 0;
  // Added, not multiplied: 0.3 from the plot and 0.2 from the booster give 0.5.
  return PlotExtensions::GetCurrentPlotConfig().plotConfig().orderFocusedPlantSpawnChance + luck;
}

float GetSpawnInterval() {
  const auto& config = ConfigCtx().plantSpawnConfig();
  return MetaCtx().isPermanentSeedSpawnDecrease() ? config.decreasedSpawnTime : config.spawnTime;
}

bool IsLuckySeedActive() { return MetaCtx().hasLuckySeed() && MetaCtx().luckySeed().state == BoosterState::ACTIVE; }

void SyncPlants() {
  if (!GameCtx().hasLevelSession()) return;
  Supply().clear();
  for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::Plant)) {
    // This sets the count, and the loop below adds to it, so the barn has to come first.
    Supply()[plant.uniqueId().id] = WarehouseExtensions::CountInWarehouse(plant.uniqueId().id);
  }
  for (GameEntity& plant : BoardGameContextExtensions::BoardPlants()) {
    if (!plant.isDestroyed()) AddSupply(plant.configId().id);
  }
}

}  // namespace kivo::PlantExtensions
