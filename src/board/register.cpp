/*
 * Registers the board's views, view models and popups by class, and binds console commands to
 * plain functions. The farming commands write straight into the shared contexts and create no
 * plants themselves.
 */
#include "board/birds/bird_view_models.h"
#include "board/birds/bird_views.h"
#include "board/collect/collect_views.h"
#include "board/plants/plant_view.h"
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "engine/object/time.h"
#include "entities/contexts.h"
#include "screens/popups/bird_popups.h"
#include "screens/popups/ui_helper.h"
#include "ui/viewmodels/bird_house_view_model.h"

namespace kivo {
namespace {

void SpeedUpSeed() { ConfigCtx().plantSpawnConfig().spawnTime = 0.1f; }

void RemoveSpeedUpSeed() {
  auto& config = ConfigCtx().plantSpawnConfig();
  if (MetaCtx().isPermanentSeedSpawnDecrease()) config.spawnTime = config.decreasedSpawnTime;
}

// Far past a usual interval: at 3 it owes 333333 plants, so the loop in SpawnPlantSystem goes on
// until the board is full or the last place is held back.
void FillFarm() { GameCtx().ReplaceSpawnPlantTimer(999999); }

}  // namespace

void RegisterBoard(ClassRegistry& classes) {
  classes.Add<GameElementViewController, ContextUIAnchorObject>();
  classes.Add<BoardTileBaseView, PlantView>();
  classes.Add<FingerTrailView, WorldCurrencyViewController, ProductViewController>();
  classes.Add<BirdViewController, BirdContextUIController>();
  classes.Add<BirdViewModel, PerkViewModel, BirdHouseViewModel, BirdsPopup, BirdInfoPopup>();
}

void RegisterBoardCommands(ConsoleCommands& console) {
  console.Add("speed_up_seed", &SpeedUpSeed);
  console.Add("remove_speed_up_seed", &RemoveSpeedUpSeed);
  console.Add("fill_farm", &FillFarm);
  console.Add("show_ui", &UIHelper::ShowUI);
  // Added as a property because it can be read as well as set.
  console.AddProperty("timescale", &Time::Scale, &Time::SetScale);
}

}  // namespace kivo
