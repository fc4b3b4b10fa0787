#include "screens/tutorial/tutorial_conditions.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "support/game_test.h"

namespace kivo {
namespace {

class TutorialConditionsTest : public GameTest {};

// The workshop lesson may start only when the next step of the workshop is open to the player and paid for.
TEST_F(TutorialConditionsTest, AWorkshopMayBeShownOnlyWhenItsNextStepIsOpenAndAffordable) {
  CanUpgradeProducerTutorialConditionData bakery;
  bakery.configId = "qm_bakery";
  game.Console("add_currency gold 100000");
  EXPECT_FALSE(bakery.IsConditionMet());  // below the level that opens it

  game.Console("player_level 9");
  game.Restart();
  game.Wait(1);
  const MetaEntityRef producer = ConfigManager::GetMetaEntity("qm_bakery");
  const int built = producer->level().value;
  ASSERT_EQ(built, 1);  // the gate and the price of its first upgrade: level 9 and 1500 gold
  ConfigManager::GetMetaEntity("gold")->ReplaceCurrency(1499);
  EXPECT_FALSE(bakery.IsConditionMet());
  game.Console("add_currency gold 1");
  EXPECT_TRUE(bakery.IsConditionMet());

  producer->ReplaceLevel(2);  // no lesson for a workshop already upgraded
  EXPECT_FALSE(bakery.IsConditionMet());
  producer->ReplaceLevel(built);

  CanAffordCurrencyTutorialConditionData keys;
  keys.currencyId = "normal_key";
  keys.amount = 1;
  game.Console("add_currency normal_key 1");
  EXPECT_TRUE(keys.IsConditionMet());
  keys.amount = 2;
  EXPECT_FALSE(keys.IsConditionMet());
}

}  // namespace
}  // namespace kivo
