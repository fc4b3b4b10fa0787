/*
 * Drives the workshops through their windows: building a producer, queuing crafts, collecting,
 * speeding up, buying slots and stepping between producers. Currency and wheat are granted first,
 * buttons are tapped, and the producer entity is read afterwards. Time away and restarts show that
 * work goes on without the player and that a save is fitted to the configuration when it is
 * loaded.
 */
#include "drive/sight.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/workshop_fixture.h"
#include "screens/popups/production_popups.h"
#include "screens/tutorial/tutorial_events.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;
using WarehouseExtensions::CountInWarehouse;

class ProductionTest : public WorkshopTest {
 protected:
  // Opens the bubble of the bread and presses a button in it. The caller names the button, because
  // it is called "Cannot" instead of "Make" when the craft is not possible.
  void MakeBread(std::string_view button = "Make") {
    game.TapText("Bread");
    game.Wait(0.2);
    Tap(button);
  }
};

TEST_F(ProductionTest, AProducerIsBuiltForGoldAndFinishedWhileAway) {
  game.Console("player_level 7");
  game.Wait(0.2);
  Tap("Workshops/Open");
  // There is no gold yet, so the press must not start a build.
  Tap("Build");
  EXPECT_FALSE(Bakery().hasBuild());

  game.Console("add_currency gold 300");
  Tap("Build");
  EXPECT_TRUE(Bakery().hasBuild());
  EXPECT_EQ(GetCurrency("gold"), 0);

  game.Restart(60);
  game.Frames(2);
  EXPECT_TRUE(Bakery().isEstablished());
  EXPECT_FALSE(Bakery().hasBuild());
}

TEST_F(ProductionTest, TheFirstBuildIsFinishedForFreeAndTheNextForDiamonds) {
  game.Console("player_level 10");
  // Exactly the two prices, 300 and 2500, so the balance has to end at 0. The second price is
  // looked up on screen in its short form.
  game.Console("add_currency gold 2800");
  game.Wait(0.2);
  Tap("Workshops/Open");
  const double diamonds = GetCurrency("diamond");
  for (const auto& [producer, price] : {std::pair{"qm_bakery", "300"}, {"qm_kitchen", "2.5k"}}) {
    SCOPED_TRACE(producer);
    game.TapText(price);
    game.Wait(1);
    ASSERT_TRUE(ConfigManager::GetMetaEntity(producer)->hasBuild());
    Tap("Finish");
    EXPECT_TRUE(ConfigManager::GetMetaEntity(producer)->isEstablished());
    EXPECT_FALSE(ConfigManager::GetMetaEntity(producer)->hasBuild());
  }
  EXPECT_EQ(GetCurrency("gold"), 0);
  EXPECT_LT(GetCurrency("diamond"), diamonds);
  // Both finishes together cost something but less than 8 diamonds; since the first is free, that
  // is the price of the second.
  EXPECT_GT(GetCurrency("diamond"), diamonds - 8);
}

TEST_F(ProductionTest, CraftsQueueUpToTheUsableSlotsAndShareTheTimeAway) {
  WarehouseExtensions::AddToWarehouse("zu_wheat", 36);
  OpenTheBakery();
  MakeBread();
  MakeBread();
  // Wheat is taken when a craft is queued: 36 less two times 12. The 12 left would pay for a third
  // bread, so it is the full slots that stop it.
  EXPECT_EQ(CountInWarehouse("zu_wheat"), 12);
  MakeBread("Cannot");
  EXPECT_EQ(Bakery().produce().products.size(), 2u);
  game.TapAt({0.5f, 0.2f});

  // Crafts are worked off one after the other, so two breads need two baking times.
  game.Away(BreadSeconds() * 2);
  game.Wait(0.2);
  EXPECT_TRUE(Bakery().produce().products.empty());
  Tap("Owned/Collect");
  EXPECT_EQ(CountInWarehouse("qm_product_bread"), 2);
  EXPECT_TRUE(Bakery().readyProducts().products.empty());
}

// A craft collects what is ready first, and announces the collection even when nothing was ready.
TEST_F(ProductionTest, EveryCraftFirstCollectsWhatIsReady) {
  int collections = 0;
  TutorialEvents::ProductCollected.AddListener(game, [&](auto&&...) { ++collections; });
  WarehouseExtensions::AddToWarehouse("zu_wheat", 36);
  OpenTheBakery();
  MakeBread();
  EXPECT_EQ(collections, 1);
  game.TapAt({0.5f, 0.2f});

  game.Away(BreadSeconds());
  game.Wait(0.2);
  MakeBread();
  // The second craft moves the finished bread to the warehouse before its own starts, which is why
  // one is in stock and none is left ready.
  EXPECT_EQ(collections, 2);
  EXPECT_EQ(CountInWarehouse("qm_product_bread"), 1);
  EXPECT_TRUE(Bakery().readyProducts().products.empty());
}

TEST_F(ProductionTest, OnlyTheFirstSpeedUpIsFreeAndASlotIsPricedAtThePress) {
  WarehouseExtensions::AddToWarehouse("zu_wheat", 24);
  OpenTheBakery();
  MakeBread();
  MakeBread();
  const double diamonds = GetCurrency("diamond");
  EXPECT_TRUE(game.ShowsText("Finish now"));
  // The first press is free and the second costs diamonds, though both finish the same kind of
  // bread.
  Tap("SpeedUp");
  EXPECT_EQ(GetCurrency("diamond"), diamonds);
  Tap("SpeedUp");
  EXPECT_LT(GetCurrency("diamond"), diamonds);
  EXPECT_EQ(Bakery().readyProducts().products.size(), 2u);

  game.TapText("20");
  game.Wait(0.2);
  // Diamonds are taken away while the slot's bubble is already open. The purchase must be judged
  // by the balance at the press, or it would drive the balance below zero.
  game.Console("remove_currency diamond 15");
  Tap("BuySlot");
  // Index 2 is the third slot, the first that has to be bought. The refusal leads to the shop and
  // notes where the player came from.
  EXPECT_FALSE(Bakery().purchasedSlots().list[2]);
  EXPECT_GE(GetCurrency("diamond"), 0);
  EXPECT_TRUE(game.ShowsText("Not enough \ndiamonds!"));
  EXPECT_EQ(game.TopPopup(), "shop_popup");
  EXPECT_EQ(MetaCtx().stats().data.shopSource, "slot_purchase");
}

TEST_F(ProductionTest, TheArrowsGoRoundTheBuiltProducersAndCloseTheBubblesOfTheLastOne) {
  OpenTheBakery();
  EXPECT_THROW(game.Tap("Right"), Error) << "one producer has no arrows";
  game.Tap("Window/Close");
  for (const char* id : {"qm_kitchen", "qm_jam_house"}) ConfigManager::GetMetaEntity(id)->setEstablished(true);
  game.Wait(1);
  Tap("Working/Open");
  ASSERT_TRUE(game.ShowsText("Bakery  Lv 1"));

  // With three producers, three steps right come back to the Bakery, and one left from there wraps
  // to the Jam House.
  for (const char* arrow : {"Right", "Right", "Right", "Left"}) Tap(arrow);
  EXPECT_TRUE(game.ShowsText("Jam House  Lv 1")) << "right wraps from the last, left from the first";
  Tap("Left");
  EXPECT_TRUE(game.ShowsText("Kitchen  Lv 1"));
  EXPECT_TRUE(game.ShowsText("Tomato Soup"));

  // The bubbles cover the arrows, so only a step that does not come from the finger can meet them open.
  game.TapText("Tomato Soup");
  game.Wait(0.2);
  ASSERT_TRUE(game.ShowsText("Make"));
  Sight::WithText("Make").at(0)->FindInParents<ProducerPopup>()->Reflection().FindAction("OnRightClick").Invoke();
  game.Wait(0.2);
  EXPECT_FALSE(game.ShowsText("Make"));
  EXPECT_TRUE(game.ShowsText("Jam House  Lv 1"));
}

TEST_F(ProductionTest, ASavedProducerIsMadeToFitTheConfiguration) {
  Bakery().setEstablished(true);
  // Puts an unknown product beside a known one in both lists. After the restart only the bread may
  // be left in each.
  Bakery().ReplaceProduce({{"no_such_product", 0}, {"qm_product_bread", 0}});
  Bakery().ReplaceReadyProducts({{"no_such_product"}, {"qm_product_bread"}});
  Bakery().ReplacePurchasedSlots({true});
  game.Restart();
  EXPECT_EQ(Bakery().produce().products.size(), 1u);
  EXPECT_EQ(Bakery().readyProducts().products.size(), 1u);
  // The save held a single slot, while the configuration has four with the first two usable, so
  // the list is filled up and the second slot is opened.
  EXPECT_THAT(Bakery().purchasedSlots().list, testing::ElementsAre(true, true, false, false));
}

}  // namespace
}  // namespace kivo
