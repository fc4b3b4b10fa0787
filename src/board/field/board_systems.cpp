/*
 * Two reactive systems that respond when a component is added. One readies a plant for display and
 * input from its config, the other turns an upgrade request into the board's new size and limit.
 */
#include "board/field/board_systems.h"

#include "board/field/board_extensions.h"
#include "frame/config/config_manager.h"
#include "screens/tutorial/tutorial_events.h"

namespace kivo {

bool InitializeBoardObjectSystem::Filter(GameEntity& entity) {
  return entity.isBoardObject() && entity.isPlant() && entity.hasConfigId() && !entity.isDestroyed();
}

void InitializeBoardObjectSystem::Execute(const GameEntities& plants) {
  for (GameEntity& plant : plants) {
    const ConfigEntityRef config = ConfigManager::GetConfig(plant);
    plant.ReplaceScale(Vec3(1));
    plant.setTappable(config->isTappable());
    plant.setDraggable(config->isDraggable());
    plant.ReplacePrefab("Prefabs/Board/PlantBase");
  }
}

void UpgradeBoardSystem::Execute(const GameEntities& requests) {
  for (GameEntity& request : requests) {
    // The request is spent before the board is looked for, so one that arrives without a board is
    // dropped.
    request.Destroy();
    if (!GameCtx().hasBoard()) continue;
    const BoardLevelData& row = BoardHelper::GetCurrentBoardLevel();
    GameCtx().ReplaceBoard(row.size);
    GameCtx().ReplaceBoardLimit(row.limit);
    TutorialEvents::FarmUpgraded.SendEvent();
  }
}

}  // namespace kivo
