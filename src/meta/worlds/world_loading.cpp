#include <algorithm>
#include <iterator>

#include "board/loading/migrate_extensions.h"
#include "core/singleton.h"
#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/save/save_health.h"
#include "frame/save/save_service.h"
#include "frame/save/saved_ids.h"
#include "frame/save/saved_kind.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "meta/currency/currency_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "shop/butterflies/butterfly_event_helper.h"

namespace kivo::WorldHelper {
namespace {

constexpr const char* kOrange = "FFA500";
constexpr const char* kYearlyEventId = "qm_event_yearly_xmas";
constexpr int kYearlyEventLastLevel = 21;

// All of the list or nothing of it: when a map is refused, the entities made so far are destroyed again.
std::vector<MetaEntityRef> Restore(const ComponentMapList& maps, const std::string& key) {
  std::vector<MetaEntityRef> entities;
  try {
    for (const Json& map : maps)
      entities.emplace_back(EntitySerializationExtensions::DeserializeEntity(MetaCtx(), map, key));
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
std::vector<MetaEntityRef> RecoverDuplicatePlants(const ComponentMapList& maps, const std::string& key) {
  OrderedMap<std::string, const Json*> best;
  for (const Json& map : maps) {
    const Json* const uniqueId = map.Find("UniqueId");
    if (!uniqueId || uniqueId->IsNull()) {
      Singleton<SaveHealth>().NoteAltered(key, "a plant without its unique id is left out");
      continue;
    }
    const std::string id = FromJson<UniqueIdComponent>(*uniqueId).id;
    const Json*& kept = best[id];
    if (kept) {
      Dbg::Log(fmt::format("UniqueId:{0} oldLevel:{1} newLevel:{2}", id, SavedLevel(*kept), SavedLevel(map)), kOrange);
      Singleton<SaveHealth>().NoteAltered(key, fmt::format("the plant '{}' is saved twice, and one is left out", id));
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
  return Restore(distinct, key);
}

std::vector<MetaEntityRef> RestorePlants(const ComponentMapList& maps, const std::string& key) {
  try {
    return Restore(maps, key);
  } catch (const std::exception& exception) {
    Dbg::LogError(exception.what());
    EventRecoverFix();
    return RecoverDuplicatePlants(maps, key);
  }
}

// Null when the plant's configuration is gone, which it may be since it was saved.
ConfigEntityRef PlantConfigOf(const MetaEntity& plant) {
  const ConfigEntityRef config =
      plant.hasUniqueId() ? ConfigCtx().GetEntityWithUniqueId(plant.uniqueId().id) : ConfigEntityRef();
  return config && config->hasPlantConfig() ? config : ConfigEntityRef();
}

void MakePlant(MetaEntity& plant) {
  plant.setPlant(true);
  plant.AddLevel(1);
}

void Lock(MetaEntity& plant, const ConfigEntity& config) {
  plant.setLocked(MetaCtx().playerLevel().currentLevel < config.plantConfig().unlockLevel);
}

// Whether the world's saved board holds any of `id`: its plants and pick-ups name their entry, its orders the kinds
// that they ask for.
bool OnBoard(const std::string& id, const std::string& worldId) {
  const std::optional<BoardSaveData> board = GameServices::Save().LoadBoard(worldId);
  if (!board) return false;
  const auto names = [&](const SavedEntities& list, const char* component, auto has) {
    return list && std::ranges::any_of(*list, [&](const Json& map) {
             const Json* const value = map.Find(component);
             return value && !value->IsNull() && has(*value);
           });
  };
  const auto configures = [&](const Json& value) { return FromJson<ConfigIdComponent>(value).id == id; };
  const auto asks = [&](const Json& value) { return FromJson<OrderComponent>(value).requirements.Find(id); };
  return names(board->objects, "ConfigId", configures) || names(board->collectables, "ConfigId", configures) ||
         names(board->activeOrders, "Order", asks);
}

// The world lists every plant, so the game writes one for each, unlocked or not. A new version that takes out the
// entry of one still locked at its first level, of which the barn and the board hold nothing, takes nothing that the
// player had. One whose id names another kind's entry is damage.
bool Retired(const MetaEntity& plant, const WorldSaveData& record, const std::string& worldId) {
  if (!plant.hasUniqueId() || !plant.isLocked() || (plant.hasLevel() && plant.level().value > 1)) return false;
  const std::string& id = plant.uniqueId().id;
  return !ConfigCtx().GetEntityWithUniqueId(id) && !(record.warehouse && record.warehouse->Find(id)) &&
         !OnBoard(id, worldId);
}

// Brings a saved plant in line with the configuration, and gives it what it lacks of a new one.
void CompleteRestoredPlant(MetaEntity& plant, const WorldSaveData& record, const std::string& worldId,
                           const std::string& key) {
  SaveHealth& health = Singleton<SaveHealth>();
  const ConfigEntityRef config = PlantConfigOf(plant);
  if (!config) {
    if (!Retired(plant, record, worldId))
      health.NoteAltered(key, fmt::format("{} is no plant of this version, and is left out", plant.ToString()));
    return plant.Destroy();
  }
  if (plant.hasLevel() && plant.level().value < 1) {
    health.NoteAltered(key, fmt::format("{} had the level {}, and has 1", plant.ToString(), plant.level().value));
    plant.ReplaceLevel(1);
  }
  MetaContext scratch;
  MetaEntity& fresh = scratch.CreateEntity();
  MakePlant(fresh);
  EntitySerializationExtensions::CompleteFrom(plant, fresh, key, {MetaComponentsLookup::Plant});
  Lock(plant, *config);
}

void InitializePlants(const WorldSaveData& record, const std::string& worldId, const std::string& key) {
  if (record.plants) {
    for (MetaEntity& plant : RestorePlants(*record.plants, key)) CompleteRestoredPlant(plant, record, worldId, key);
  }
  for (const std::string& id : GetCurrentWorldPlants()) {
    if (MetaCtx().GetEntityWithUniqueId(id)) continue;
    MetaEntity& plant = MetaCtx().CreateEntity();
    plant.AddUniqueId(id);
    MakePlant(plant);
    if (const ConfigEntityRef config = PlantConfigOf(plant))
      Lock(plant, *config);
    else
      plant.Destroy();
  }
}

// What a restored chase lacks of a new one is given, but for its statistics, which hold the rewards it showed.
void MakeButterflyEvent(MetaEntity& event, const ConfigEntity* /*config*/) {
  event.AddLevel(1);
  event.AddPiece(0);
}

// It pays the rewards that it showed, so a line that pays must be there for each of those ahead. A chase that fails is
// left out, and a new one starts where the world has chases.
void CheckButterflyEvent(const MetaEntity& event) {
  const int level = event.level().value;
  for (int ahead = level; ahead < level + ButterflyEventHelper::kRewardsAhead; ++ahead) {
    FunctionData reward = ButterflyEventHelper::PreviewReward(ahead);
    std::vector<std::string> paid = reward.Currencies().Keys();
    std::ranges::copy(reward.Birds().Keys(), std::back_inserter(paid));
    for (const std::string& id : paid) {
      if (!ConfigCtx().GetEntityWithUniqueId(id)) throw Error("a reward ahead pays '{}', which is not configured", id);
    }
  }
}

constexpr SavedKind kButterflyEvent[] = {
    {MetaComponentsLookup::ButterflyEvent, SavedKind::kOnce, MakeButterflyEvent, CheckButterflyEvent}};

void InitializeButterflyEvent(const WorldSaveData& record, const std::string& key) {
  if (!record.butterflyEvent) return;
  try {
    for (MetaEntity& event : Restore(*record.butterflyEvent, key)) SavedKinds::Complete(event, kButterflyEvent, key);
  } catch (const std::exception& exception) {
    Dbg::LogError(exception.what());
    Singleton<SaveHealth>().NoteAltered(key, "the butterfly chase is left out, to be made afresh");
    EventRecoverFix();
    Dbg::Log("Reset butterfly entities", kOrange);
  }
}

// The barn holds what the harvest and the producers bring, each told by its entry; a kind that names none is left
// out, as no new player has it.
OrderedMap<std::string, int> KnownStock(OrderedMap<std::string, int> stock, const std::string& key) {
  stock.EraseIf([&](const auto& entry) {
    return !SavedIds::Keep(entry.first, {ConfigComponentsLookup::PlantConfig, ConfigComponentsLookup::ProductConfig},
                           key, "a kind in the barn");
  });
  return stock;
}

// A record names the world that it is saved under, and the steps for records of older versions tell the default world
// by it. One that names another is read as its own.
void MendWorldId(WorldSaveData& record, const std::string& worldId, const std::string& key) {
  if (record.worldId.empty() || record.worldId == worldId) return;
  Singleton<SaveHealth>().NoteAltered(key, fmt::format("it named the world '{}', and names its own", record.worldId));
  record.worldId = worldId;
}

}  // namespace

void LoadWorld(const std::string& worldId) {
  const std::string key = SaveService::WorldKey(worldId);
  std::optional<WorldSaveData> saved = GameServices::Save().LoadWorld(worldId);
  if (saved) MendWorldId(*saved, worldId, key);
  if (saved) MigrateExtensions::MigrateBeforeWorldInit(*saved);
  const WorldSaveData record = std::move(saved).value_or(WorldSaveData());

  MetaCtx().ReplacePlayerLevel(std::max(record.playerLevel, 1));
  MetaCtx().ReplaceWarehouse(KnownStock(record.warehouse.value_or(OrderedMap<std::string, int>()), key));
  CurrencyExtensions::SetCurrency(Constants::Currency::XP, record.xp);
  InitializePlants(record, worldId, key);
  InitializeButterflyEvent(record, key);
}

void UnloadWorld() {
  for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::Plant).Snapshot()) plant.Destroy();
  if (MetaCtx().hasButterflyEvent()) MetaCtx().butterflyEventEntity()->Destroy();
}

// Every world has a plant.
bool IsWorldLoaded() { return !MetaCtx().GetGroup(MetaMatcher::Plant).Empty(); }

}  // namespace kivo::WorldHelper
