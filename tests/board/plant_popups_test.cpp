/*
 * Checks the plant and barn popups by tapping through them and by asking for the plant to focus
 * on. Gold, levels, locks and stock are set directly in the shared player state and configuration,
 * so the expected results follow from numbers in the tests. Results are read from that state and
 * from the text on the screen.
 */
#include "board/plants/plant_extensions.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/upgrade_plant_popup.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using namespace CurrencyExtensions;
using PlantPopupsTest = GameTest;

TEST_F(PlantPopupsTest, APlantIsUpgradedWhileTheGoldLastsAndUpToThePlotsLimit) {
  const MetaEntityRef wheat = ConfigManager::GetMetaEntity("zu_wheat");
  // Pays for one upgrade and leaves 1 gold, so the second tap must change neither the level nor
  // the purse.
  SetCurrency("gold", PlantExtensions::GetPlantUpgradePrice("zu_wheat") + 1);
  game.Tap("PlantsButton");
  game.Wait(0.4);
  game.Tap("UpgradeCard//Upgrade");
  game.Tap("UpgradeCard//Upgrade");
  EXPECT_EQ(wheat->level().value, 2);
  EXPECT_EQ(GetCurrency("gold"), 1);

  SetCurrency("gold", 100000);
  game.Frames(2);
  game.Tap("UpgradeCard//Upgrade");
  // Gold is plentiful now, so what stops the plant at level 3 is the plot, and the card names the
  // farm level needed.
  EXPECT_EQ(wheat->level().value, 3);
  EXPECT_TRUE(game.ShowsText("farm 2"));
  game.Wait(1.5);
}

TEST_F(PlantPopupsTest, TheFocusIsOnTheLowestThenCheapestPlantThatCanBeUpgraded) {
  const std::vector<std::string>& plants = WorldHelper::GetCurrentWorldPlants();
  // Each row is a plant's index, its level and the price of its next upgrade, which is stored at
  // level - 1.
  for (const auto& [index, level, price] : {std::tuple(0, 2, 200.), {1, 1, 900.}, {2, 1, 1.}, {3, 1, 300.}}) {
    ConfigManager::GetMetaEntity(plants[index])->ReplaceLevel(level);
    // Plant 2 would win as the cheapest of the lowest level, but it is locked.
    ConfigManager::GetMetaEntity(plants[index])->setLocked(index == 2);
    ConfigManager::GetConfig(plants[index])->plantConfig().upgradeCosts[level - 1] = price;
  }
  MetaCtx().playerLevel().currentLevel = 8;
  // With 1000 gold, plants 1 and 3 share the lowest level and 3 is cheaper. With 250, only plant 0
  // can be paid, despite its higher level. With 100, none of the four can.
  for (const auto& [gold, focus] : {std::pair(1000, 3), {250, 0}, {100, 7}}) {
    SetCurrency("gold", gold);
    EXPECT_EQ(UpgradePlantPopup::FocusIndex(plants), focus) << gold;
  }
}

TEST_F(PlantPopupsTest, TheBarnShowsWhatItHoldsButNoUnknownItem) {
  MetaCtx().warehouse().plants.clear();
  game.Tap("BarnButton");
  game.Wait(0.4);
  EXPECT_TRUE(game.ShowsText("Nothing here yet"));
  game.Tap("Warehouse//Close");
  game.Wait(0.5);

  WarehouseExtensions::AddToWarehouse("zu_tomato", 731);
  // Written straight into the map, as a loaded save might leave it; the unusual amount makes a
  // stray match on the screen unlikely.
  MetaCtx().warehouse().plants["from_an_older_version"] = 942;
  game.Tap("BarnButton");
  game.Wait(0.4);
  EXPECT_TRUE(game.ShowsText("Tomato"));
  EXPECT_TRUE(game.ShowsText("731"));
  EXPECT_FALSE(game.ShowsText("942"));
  EXPECT_FALSE(game.ShowsText("Nothing here yet"));
}

}  // namespace
}  // namespace kivo
