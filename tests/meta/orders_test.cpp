/*
 * Covers orders from generation to payment. Tests clear the open orders, place their own or
 * request a generated one, and then complete it by tapping its card or by adding the completion
 * component directly. What is paid is read from the balances, and what is taken from the
 * warehouse. Several tests edit the loaded configuration to make chance and amounts certain.
 */
#include "board/field/board_extensions.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/orders/generate_order_system.h"
#include "meta/orders/order_view_models.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;
using OrderExtensions::OpenOrders;
using testing::ElementsAre;
using testing::Pair;

class OrdersTest : public GameTest {
 protected:
  void ClearOrders() {
    // Walks over a snapshot, because marking an order as destroyed may change the group it is in.
    // The wait gives the game time to remove them.
    for (GameEntity& order : OpenOrders().Snapshot()) order.setDestroyed(true);
    game.Wait(0.5);
  }

  GameEntityRef Place(const OrderRequirements& requirements, double gold = 0, double xp = 0) {
    GameEntity& order = GameCtx().CreateEntity();
    order.AddOrder(requirements, gold, xp);
    // The creation index keeps the ids apart even for orders with the same requirements and
    // rewards.
    order.AddUniqueId(fmt::format("order {}", order.CreationIndex()));
    order.setPlant(true);
    return order;
  }

  // The request entity itself becomes the order within one frame, so the reference returned is the
  // finished order.
  GameEntityRef Generate() {
    const GameEntityRef request = GameCtx().CreateEntity();
    request->setGenerateOrder(true);
    game.Frames();
    return request;
  }

  // The barn gets the one that was missing, and the card, which shows its reward, is tapped.
  void DeliverTheLastAndTap(const std::string& id, std::string_view reward) {
    WarehouseExtensions::AddToWarehouse(id, 1);
    game.Frames();
    game.TapText(reward);
    game.Wait(3);
  }

  // Gives write access to the loaded row for the current level. Set the player's level first, or
  // the edits land on another level's row.
  static BoardLevelData& Row() { return const_cast<BoardLevelData&>(BoardHelper::GetCurrentBoardLevel()); }
};

TEST_F(OrdersTest, PlantsThatOthersWantComeInOnlyWhenNeededAndWeighLess) {
  ClearOrders();
  ConfigManager::GetMetaEntity("zu_carrot")->setLocked(false);
  Place({{"zu_tomato", 1}, {"zu_wheat", 1}});
  Place({{"zu_tomato", 1}});
  Place({{"zu_tomato", 1}});

  // A plant weighs 4 less the number of open orders that want it: carrot is in none and weighs 4,
  // wheat in one and weighs 3, tomato in three and weighs 1. The argument is how many kinds are
  // needed: one is met by carrot alone, two bring in wheat, and nine give all there are.
  EXPECT_THAT(GenerateOrderSystem::PlantCandidates(1), ElementsAre(Pair("zu_carrot", 4)));
  EXPECT_THAT(GenerateOrderSystem::PlantCandidates(2), ElementsAre(Pair("zu_carrot", 4), Pair("zu_wheat", 3)));
  EXPECT_THAT(GenerateOrderSystem::PlantCandidates(9),
              ElementsAre(Pair("zu_carrot", 4), Pair("zu_wheat", 3), Pair("zu_tomato", 1)));
}

TEST_F(OrdersTest, OneRichTraderAtATimeComesFromLevelFourWithACompoundingBonus) {
  ClearOrders();
  ConfigCtx().richTraderConfig() = {.goldFactor = 2, .veggieFactor = 1.5f};
  for (const char* id : {"zu_wheat", "zu_tomato"}) ConfigManager::GetConfig(id)->plantConfig().goldRewardPerPlant = 1;
  const auto generateAt = [&](int level) {
    // Must come before the edits, since Row follows the player's level. Two kinds of 3 each with a
    // chance of 1 leave nothing to luck.
    MetaCtx().ReplacePlayerLevel(level);
    Row().richTraderChance = 1;
    Row().orderMinType = Row().orderMaxType = 2;
    Row().orderMinReq = Row().orderMaxReq = 3;
    return Generate();
  };

  EXPECT_FALSE(generateAt(3)->isRichTrader());
  const GameEntityRef rich = generateAt(4);
  ASSERT_TRUE(rich->isRichTrader());
  // 3 times 1.5 is 4.5, cut to 4.
  EXPECT_EQ(rich->order().requirements.At("zu_wheat"), 4);
  // The factor is applied after each kind to the sum so far: 4 gold doubled is 8, with 4 more 12,
  // doubled again 24. Doubling once at the end would give only 16.
  EXPECT_EQ(rich->order().goldReward, (4 * 2 + 4) * 2);
  // The chance is still 1, but the first rich trader's order is open, so this one is ordinary.
  EXPECT_FALSE(generateAt(4)->isRichTrader());
}

TEST_F(OrdersTest, TheFirstProductOrderIsOneBreadEvenWhenMoreKindsAreAskedForThanExist) {
  ClearOrders();
  MetaCtx().ReplacePlayerLevel(ConfigCtx().productionConfig().unlockLevel);
  // Asks for 50 kinds, far more than exist, and the order must still come out as a single bread.
  // With a limit of one product order, the next one is for plants.
  Row().productOrderMinType = Row().productOrderMaxType = 50;
  Row().productOrderMaxCount = 1;

  const GameEntityRef first = Generate();
  ASSERT_TRUE(first->isProduct());
  EXPECT_THAT(first->order().requirements, ElementsAre(Pair("qm_product_bread", 1)));
  EXPECT_TRUE(Generate()->isPlant());
}

TEST_F(OrdersTest, ACardFollowsTheBarnAndATapPaysItOnce) {
  ClearOrders();
  Place({{"zu_wheat", 3}, {"zu_tomato", 1}}, 37, 1);
  WarehouseExtensions::AddToWarehouse("zu_wheat", 2);
  WarehouseExtensions::AddToWarehouse("zu_tomato", 5);
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("2/3"));
  // One wheat is still missing, so this tap must pay nothing.
  game.TapText("37");
  EXPECT_EQ(GetCurrency("gold"), 0);

  DeliverTheLastAndTap("zu_wheat", "37");
  EXPECT_EQ(GetCurrency("gold"), 37);
  EXPECT_EQ(GetCurrency("xp"), 1);
  EXPECT_EQ(WarehouseExtensions::CountInWarehouse("zu_tomato"), 4);
  EXPECT_EQ(MetaCtx().completedOrder().value, 1);
  EXPECT_EQ(MetaCtx().plotEntity()->piece().value, 1);
  // The paid order is gone, and the one counted here is its successor.
  EXPECT_EQ(OpenOrders().Count(), 1);
  EXPECT_FALSE(game.ShowsText("3/3"));
}

TEST_F(OrdersTest, AProductOrderIsFilledByATapOrLeadsToTheWorkshopThatMakesWhatIsMissing) {
  ClearOrders();
  GameEntityRef order = Place({{"qm_product_bread", 2}}, 230, 1);
  // Place makes plant orders, so both marks have to be switched for a product.
  order->setPlant(false);
  order->setProduct(true);
  WarehouseExtensions::AddToWarehouse("qm_product_bread", 1);
  WarehouseExtensions::AddToWarehouse("zu_wheat", 9);
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("1/2"));
  // Taps the card while goods are missing, reports which popup that opens, and closes it again so
  // the next tap can reach the card.
  const auto tapWhileShort = [&] {
    game.TapText("230");
    game.Wait(1);
    const std::string popup = game.TopPopup();
    game.Tap("Window/Close");
    game.Wait(1);
    return popup;
  };
  EXPECT_EQ(tapWhileShort(), "production_popup") << "the bakery is not built yet";
  ConfigManager::GetMetaEntity("qm_bakery")->setEstablished(true);
  EXPECT_EQ(tapWhileShort(), "producer_popup");
  EXPECT_EQ(GetCurrency("gold"), 0);

  DeliverTheLastAndTap("qm_product_bread", "230");
  EXPECT_EQ(GetCurrency("gold"), 230);
  EXPECT_EQ(WarehouseExtensions::CountInWarehouse("qm_product_bread"), 0);
  EXPECT_EQ(WarehouseExtensions::CountInWarehouse("zu_wheat"), 9);
  EXPECT_EQ(OpenOrders().Count(), 1);
  EXPECT_EQ(game.TopPopup(), "");
}

TEST_F(OrdersTest, OfTwoOrdersForTheSameGoodsOnlyTheFirstIsPaid) {
  ClearOrders();
  WarehouseExtensions::AddToWarehouse("zu_wheat", 3);
  // The stock of 3 covers either order but not both, and both are completed in the same frame. The
  // first takes the wheat; the second loses its completion mark and stays unpaid.
  const GameEntityRef first = Place({{"zu_wheat", 3}}, 10), second = Place({{"zu_wheat", 3}}, 20);
  first->AddCompleteOrder({0.5f, 0.5f});
  second->AddCompleteOrder({0.5f, 0.5f});
  game.Frames();
  EXPECT_EQ(GetCurrency("gold"), 10);
  EXPECT_FALSE(second->hasCompleteOrder());
}

TEST_F(OrdersTest, AnEventWorldPaysItsOwnCoinAndOnePointOfExperience) {
  WorldHelper::EnterWorld("xmas_world");
  game.Wait(3);
  ClearOrders();
  // With no requirements it can be completed from an empty barn. Its 9 is paid in snowflakes, and
  // its 500 experience is replaced by 1.
  Place({}, 9, 500)->AddCompleteOrder({0.5f, 0.5f});
  const double before = GetCurrency("snowflake");
  game.Wait(3);
  EXPECT_EQ(GetCurrency("snowflake"), before + 9);
  EXPECT_EQ(GetCurrency("gold"), 0);
  EXPECT_EQ(GetCurrency("xp"), 1);
  // Orders in the event world do not move the plot of the default world forward.
  EXPECT_EQ(MetaCtx().plotEntity()->piece().value, 0);
}

}  // namespace
}  // namespace kivo
