/*
 * Runs the bot in a test game, first as a routine on a component that waits for its console
 * switch, then by calling single checks directly, so that their results do not depend on game
 * time.
 */
#include "devtools/bot.h"

#include "board/plants/plant_extensions.h"
#include "engine/object/object.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

class Player final : public Component {
 public:
  void OnAwake() override { StartRoutine(Bot::PerformBot()); }
};

class BotTest : public GameTest {
 protected:
  static int LevelOf(const char* plant) { return ConfigManager::GetMetaEntity(plant)->level().value; }
};

TEST_F(BotTest, ItEarnsAnUpgradeOnlyOnceItIsSwitchedOnAndTheSwitchIsSaved) {
  Object::Create("Player").Add<Player>();
  game.Wait(5);
  EXPECT_EQ(CurrencyExtensions::GetCurrency("gold"), 0);

  game.Console("enable_bot true");
  // Two plants at level 1 add up to 2, so a larger sum means at least one upgrade.
  const auto hasUpgraded = [] { return LevelOf("zu_wheat") + LevelOf("zu_tomato") > 2; };
  game.WaitUntil("the bot has upgraded a plant", hasUpgraded, 60);
  game.Restart();
  EXPECT_TRUE(MetaCtx().stats().data.isBotEnabled);
}

TEST_F(BotTest, TheLowestLevelIsUpgradedFirstThenTheLowestPrice) {
  CurrencyExtensions::SetCurrency("gold", 1e6);
  // The levels expected below hold only while wheat is the cheaper one at equal levels, so the
  // test stops here if the prices change.
  ASSERT_LT(PlantExtensions::GetPlantUpgradePrice("zu_wheat"), PlantExtensions::GetPlantUpgradePrice("zu_tomato"));
  // From 1 and 1 the tie goes to the cheaper wheat (2, 1), then tomato is lowest (2, 2), and so
  // on; the repeated last pair expects a check that upgrades nothing.
  for (const auto& levels : {std::pair(2, 1), {2, 2}, {3, 2}, {3, 3}, {3, 3}}) {
    Bot::UpgradeCheck();
    EXPECT_EQ(std::pair(LevelOf("zu_wheat"), LevelOf("zu_tomato")), levels);
  }
}

TEST_F(BotTest, KeysOpenTheirChests) {
  CurrencyExtensions::SetCurrency("normal_key", 2);
  const auto lockedBirds = [] {
    return std::ranges::count_if(MetaCtx().GetGroup(MetaMatcher::Bird).ToVector(),
                                 [](auto& b) { return b->isLocked(); });
  };
  const auto before = lockedBirds();
  Bot::BoxCheck();
  // One check spends both keys.
  EXPECT_EQ(CurrencyExtensions::GetCurrency("normal_key"), 0);
  EXPECT_LT(lockedBirds(), before);
}

}  // namespace
}  // namespace kivo
