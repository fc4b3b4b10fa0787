#include "board/loading/board_restoring.h"

#include "board/field/board_extensions.h"
#include "board/game/unique_id.h"
#include "core/singleton.h"
#include "engine/object/template.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/save/save_data.h"
#include "frame/save/save_health.h"
#include "frame/save/save_service.h"
#include "frame/util/dbg.h"
#include "meta/worlds/world_extensions.h"
#include "shop/butterflies/butterfly_event_helper.h"

namespace kivo::BoardRestoring {
namespace {

// The board is made afresh in play, so an entry that cannot join it (an edited save that repeats a unique id) is
// dropped with a warning, and the rest of the board is kept.
std::vector<GameEntityRef> Restore(const SavedEntities& maps) {
  std::vector<GameEntityRef> entities;
  if (!maps) return entities;
  const std::string key = SaveService::BoardKey(MetaCtx().world().id);
  for (const Json& map : *maps) {
    try {
      GameEntity& entity = EntitySerializationExtensions::DeserializeEntity(GameCtx(), map, key);
      // Kept from new ids after the board goes too, as a board moved from an old save's record was not read at start.
      if (entity.hasUniqueId()) TakeSavedUniqueIds({entity.uniqueId().id});
      entities.emplace_back(entity);
    } catch (const std::exception& exception) {
      Singleton<SaveHealth>().NoteAltered(key, fmt::format("an entry is left out: {}", exception.what()));
    }
  }
  return entities;
}

// Notes an entry that names nothing configured here, or lacks what tells it, as it is left out.
bool Known(bool known, const GameEntity& entry) {
  if (!known) {
    Singleton<SaveHealth>().NoteAltered(
        SaveService::BoardKey(MetaCtx().world().id),
        fmt::format("{} names nothing configured here, and is left out", entry.ToString()));
  }
  return known;
}

bool LiesOnBoard(GameEntity& entity) {
  return entity.hasPosition() && BoardGameContextExtensions::IsInBoard(entity.position().value);
}

bool GrowsHere(GameEntity& plant) {
  return plant.hasConfigId() && std::ranges::count(WorldHelper::GetCurrentWorldPlants(), plant.configId().id) > 0;
}

bool IsStillKnown(GameEntity& pickUp) {
  if (!pickUp.hasPrefab() || !Template::Find(pickUp.prefab().path)) return false;
  if (pickUp.hasWorldCurrency()) return ConfigManager::HasConfig(pickUp.worldCurrency().id);
  return !pickUp.isProduct() || (pickUp.hasConfigId() && ConfigManager::HasConfig(pickUp.configId().id));
}

bool CanBeFilled(GameEntity& order) {
  return order.hasOrder() && order.hasUniqueId() &&
         std::ranges::all_of(order.order().requirements.Keys(), ConfigManager::HasConfig);
}

}  // namespace

void RestoreSession(const BoardSaveData& record) { Restore(record.sessionMetrics); }

void RestorePlants(const BoardSaveData& record) {
  for (GameEntity& plant : Restore(record.objects)) {
    plant.setPlant(true);
    plant.setBoardObject(true);
    plant.setPlantReadyToCollect(!plant.hasPlantProducing());
    plant.setDestroyed(!LiesOnBoard(plant) || !Known(GrowsHere(plant), plant));
  }
}

void RestoreCollectables(const BoardSaveData& record) {
  for (GameEntity& pickUp : Restore(record.collectables)) {
    pickUp.setBoardObject(true);
    if (pickUp.isButterfly()) pickUp.ReplacePrefab(ButterflyEventHelper::GetPrefabPath());
    pickUp.setDestroyed(!LiesOnBoard(pickUp) || !Known(IsStillKnown(pickUp), pickUp));
  }
}

int RestoreOrders(const BoardSaveData& record) {
  int kept = 0;
  for (GameEntity& order : Restore(record.activeOrders)) {
    if (Known(CanBeFilled(order), order))
      ++kept;
    else
      order.Destroy();  // at once, so that no card is ever made for it
  }
  return kept;
}

}  // namespace kivo::BoardRestoring
