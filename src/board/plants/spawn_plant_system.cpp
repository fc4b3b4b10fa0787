/*
 * Turns the time that has passed into plants, one for each full interval, as long as the board has
 * room. A long frame can owe several, so the loop pays them one by one and gives the earlier ones
 * a start in growth. What is left over stays in the context's timer for the next frame.
 */
#include "board/field/board_extensions.h"
#include "board/plants/plant_extensions.h"
#include "board/plants/plant_systems.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "frame/services/game_services.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/vfx_service.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

using namespace BoardGameContextExtensions;

// The last place stays free until the player has learnt to swipe, so that the seed button can be shown working.
bool IsLastPlaceHeldBack() {
  // With a limit of 12 and 11 plants, 11 + 1 reaches 12, so the twelfth place waits.
  return BoardPlants().Count() + 1 >= GameCtx().boardLimit().amount &&
         !GameServices::Tutorial().IsFlowCompleted("swipe");
}

std::string GetPlant() {
  const bool focused = EngineRandom().Value() < PlantExtensions::GetOrderFocusChance();
  return focused ? PlantExtensions::GetOrderFocusedPlant() : PlantExtensions::GetRandomPlant();
}

// `headStart` is negative for the last plant of a frame.
void GeneratePlant(Vec2 position, float headStart) {
  GameEntity& plant = PlantExtensions::CreatePlant(GetPlant(), position);
  plant.setNewPlant(true);
  if (headStart < 0)
    ++GameCtx().levelSession().metrics.plantSpawned;
  else
    plant.plantProducing().currentTime += headStart;
}

void SparkleSeedButton() {
  if (MetaCtx().hasSeedRain() && MetaCtx().seedRain().state == BoosterState::ACTIVE) return;
  Object* const button = UIManager::GetModule<UITargetModule>()->GetTransform("SeedButton");
  if (button && button->IsActiveInHierarchy()) GameServices::VFX().Play("Prefabs/VFX/SeedButtonVfx", {0, 0, 0}, button);
}

}  // namespace

void SpawnPlantSystem::Execute() {
  GameContext& game = GameCtx();
  if (!game.hasSpawnPlantTimer() || !game.hasBoard()) return;
  if (game.hasTapHelper()) game.ReplaceTapHelper(game.tapHelper().timer + Time::Delta());

  const float interval = PlantExtensions::GetSpawnInterval();
  float timer = game.spawnPlantTimer().timer + Time::Delta();
  bool hasSown = false;
  while (timer >= interval && !IsBoardFull()) {
    if (IsLastPlaceHeldBack()) {
      // Drops the plants that are due but keeps the part interval, so that no backlog builds up: 7
      // at an interval of 3 leaves 1.
      timer = std::fmod(timer, interval);
      break;
    }
    timer -= interval;
    // At an interval of 2 and a timer of 5, the first plant gets 3 - 2 = 1 and the second 1 - 2 =
    // -1.
    GeneratePlant(GetRandomBoardPosition(), timer - interval);
    hasSown = true;
  }
  if (hasSown) SparkleSeedButton();
  // A full board holds the timer at 0, so a freed place waits a whole interval.
  game.ReplaceSpawnPlantTimer(IsBoardFull() ? 0 : timer);
}

}  // namespace kivo
