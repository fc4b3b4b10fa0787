#include <algorithm>

#include "board/loading/migrate_extensions.h"
#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/save/save_service.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "meta/currency/currency_extensions.h"
#include "meta/worlds/world_extensions.h"

namespace kivo::WorldHelper {
namespace {

constexpr const char* kOrange = "FFA500";
constexpr const char* kYearlyEventId = "qm_event_yearly_xmas";
constexpr int kYearlyEventLastLevel = 21;

// All of the list or nothing of it: when a map is refused, the entities made so far are destroyed again.
std::vector<MetaEntityRef> Restore(const ComponentMapList& maps) {
  std::vector<MetaEntityRef> entities;
  try {
    for (const Json& map : maps)
      entities.emplace_back(EntitySerializationExtensions::DeserializeEntity(MetaCtx(), map));
  } catch (const std::exception&) {
    for (MetaEntity& entity : entities) entity.Destroy();
    throw;
  }
  return entities;
}

// The fault that damaged these records also cost players their progress in the yearly event. It is made up for once.
void EventRecoverFix() {
  if (!MetaCtx().hasStats() || std::exchange(MetaCtx().stats().data.hadEventBugFix, true)) return;
  const MetaEntityRef event = MetaCtx().GetEntityWithUniqueId(kYearlyEventId);
  if (!event) return;
  Dbg::Log("Complete Event: qm_event_yearly_xmas", kOrange);
  EventMetricsData& metrics = event->eventMetrics().data;
  if (metrics.isEnteredToEvent) metrics.playerLevel = kYearlyEventLastLevel;
}

int SavedLevel(const Json& map) {
  const Json* const level = map.Find("Level");
  return level && !level->IsNull() ? FromJson<LevelComponent>(*level).value : 1;
}

// Keeps, for each id, the first of the maps with the highest level.
std::vector<MetaEntityRef> RecoverDuplicatePlants(const ComponentMapList& maps) {
  OrderedMap<std::string, const Json*> best;
  for (const Json& map : maps) {
    const Json* const uniqueId = map.Find("UniqueId");
    if (!uniqueId || uniqueId->IsNull()) continue;
    const std::string id = FromJson<UniqueIdComponent>(*uniqueId).id;
    const Json*& kept = best[id];
    if (kept) {
      Dbg::Log(fmt::format("UniqueId:{0} oldLevel:{1} newLevel:{2}", id, SavedLevel(*kept), SavedLevel(map)), kOrange);
    } else {
      Dbg::Log("Added UniqueId:" + id, kOrange);
    }
    if (!kept || SavedLevel(*kept) < SavedLevel(map)) kept = &map;
  }

  ComponentMapList distinct;
  for (const auto& [id, map] : best) {
    Dbg::Log(fmt::format("Created: UniqueId: {0} Level:{1}", id, SavedLevel(*map)), kOrange);
    distinct.push_back(*map);
  }
  return Restore(distinct);
}

std::vector<MetaEntityRef> RestorePlants(const ComponentMapList& maps) {
  try {
    return Restore(maps);
  } catch (const std::exception& exception) {
    Dbg::LogError(exception.what());
    EventRecoverFix();
    return RecoverDuplicatePlants(maps);
  }
}

// Brings a plant in line with the configuration, which may have changed since it was saved.
void CompletePlant(MetaEntity& plant) {
  const ConfigEntityRef config =
      plant.hasUniqueId() ? ConfigCtx().GetEntityWithUniqueId(plant.uniqueId().id) : ConfigEntityRef();
  if (!config || !config->hasPlantConfig()) {
    plant.Destroy();
    return;
  }
  plant.setPlant(true);
  plant.setLocked(MetaCtx().playerLevel().currentLevel < config->plantConfig().unlockLevel);
  if (!plant.hasLevel() || plant.level().value < 1) plant.ReplaceLevel(1);
}

void InitializePlants(const WorldSaveData& record) {
  if (record.plants) {
    for (MetaEntity& plant : RestorePlants(*record.plants)) CompletePlant(plant);
  }
  for (const std::string& id : GetCurrentWorldPlants()) {
    if (MetaCtx().GetEntityWithUniqueId(id)) continue;
    MetaEntity& plant = MetaCtx().CreateEntity();
    plant.AddUniqueId(id);
    CompletePlant(plant);
  }
}

void InitializeButterflyEvent(const WorldSaveData& record) {
  if (!record.butterflyEvent) return;
  try {
    Restore(*record.butterflyEvent);
  } catch (const std::exception& exception) {
    Dbg::LogError(exception.what());
    EventRecoverFix();
    Dbg::Log("Reset butterfly entities", kOrange);
  }
}

}  // namespace

void LoadWorld(const std::string& worldId) {
  std::optional<WorldSaveData> saved = GameServices::Save().LoadWorld(worldId);
  if (saved) MigrateExtensions::MigrateBeforeWorldInit(*saved);
  const WorldSaveData record = std::move(saved).value_or(WorldSaveData());

  MetaCtx().ReplacePlayerLevel(std::max(record.playerLevel, 1));
  MetaCtx().ReplaceWarehouse(record.warehouse.value_or(OrderedMap<std::string, int>()));
  CurrencyExtensions::SetCurrency(Constants::Currency::XP, record.xp);
  InitializePlants(record);
  InitializeButterflyEvent(record);
}

void UnloadWorld() {
  for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::Plant).Snapshot()) plant.Destroy();
  if (MetaCtx().hasButterflyEvent()) MetaCtx().butterflyEventEntity()->Destroy();
}

// Every world has a plant.
bool IsWorldLoaded() { return !MetaCtx().GetGroup(MetaMatcher::Plant).Empty(); }

}  // namespace kivo::WorldHelper
