// The shop's rules, in the running game with its real catalogue. The clock starts at 09:00 UTC.
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/script/function_data.h"
#include "meta/currency/currency_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/popups/shop_popups.h"
#include "screens/popups/ui_views.h"
#include "shop/catalogue/shop_extensions.h"
#include "shop/daily/daily_shop_extensions.h"
#include "shop/purchases/chest_rarity_function.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;
using CurrencyExtensions::SetCurrency;
using ShopExtensions::PurchaseCount;

constexpr double kHour = 3600;

// Helpers put requests and levels into the contexts and then run frames or wait, because the
// game's systems react only when it runs. Tests that write to the contexts themselves have to do
// the same before they read a result.
class ShopTest : public GameTest {
 protected:
  static const ConfigEntity& Product(std::string_view id) { return *ConfigManager::GetConfig(id); }
  static bool IsOnOffer(std::string_view id) { return ShopExtensions::IsOnOffer(Product(id)); }
  // A snapshot of handles, not a live view: deals taken before a change can be checked afterwards
  // to see whether the same entities are still there.
  static std::vector<MetaEntityRef> Deals() { return MetaCtx().GetGroup(MetaMatcher::DailyShopProduct).ToVector(); }

  // A product "test" that gives a star, with an offer entity when it has a timing.
  void AddProduct(std::string_view costs, int limit = -1, std::string_view timing = "") {
    // Doubled braces are literal ones to fmt. Each cost string names a pack size and then its
    // alternative prices, and the timing goes in as a raw JSON object. A limit of -1 does not hold
    // purchases back.
    ConfigManager::LoadJsonData(fmt::format(
        R"j({{"test": {{"ShopProductConfig": {{"purchaseAmount": {}, "content": "#AddCurrency(currency: \"star\", amount: 1)"}},
                       "CurrencyShopProductConfig": {{"cost": [{}]}} {}{} }} }})j",
        limit, costs, timing.empty() ? "" : R"(, "TimedShopProductConfig": )", timing));
    if (timing.empty()) return;
    // The offer shares the id of its config entry, which ties the two together. It is made by hand
    // because the product was added while the game was running.
    MetaEntity& offer = MetaCtx().CreateEntity();
    offer.AddUniqueId("test");
    offer.setShopProduct(true);
    offer.AddTimedPurchaseCounter(0);
    game.Frames();
  }

  // Each price names a pack size and the index of one of its alternative prices. The requests are
  // created together and handled in the same frame, so a test can see how one affects those after
  // it.
  void Buy(const std::string& id, const std::vector<ShopPrice>& prices) {
    for (const auto [pack, index] : prices)
      MetaCtx().CreateEntity().AddPurchaseCurrencyShopProduct(id, pack, index, {0.5f, 0.5f});
    game.Frames();
  }

  void SetLevel(int level) {
    MetaCtx().ReplacePlayerLevel(level);
    game.Frames(3);
  }

  void OpenShopAt(const std::string& section) {
    // The first argument is the source that the statistics record, which the paging test reads
    // back.
    ShopExtensions::OpenShopPopup("test", section);
    game.Wait(0.6);
  }

  void Travel(const std::string& world) {
    game.Console("enter_world " + world);
    game.WaitUntil(world, [&] { return MetaCtx().world().id == world; });
    game.Wait(2);
  }
};

TEST_F(ShopTest, ThePriceShownSparesDiamondsWhereItCan) {
  AddProduct(R"("5: 400+gold, 20+diamond", "1: 1+golden_key, 100+gold, 5+diamond")");
  SetCurrency("diamond", 1000);
  // With 400 gold the pack of five is affordable at its first price. With 100 a single unit goes
  // for gold, even though a key is held. One gold less leaves the key, and without that the 5
  // diamonds are the last resort. There are diamonds enough throughout, so they are passed over by
  // rule and not for want of them.
  const struct {
    double gold, keys;
    ShopPrice expected;
  } cases[] = {{400, 1, {5, 0}}, {100, 1, {1, 1}}, {99, 1, {1, 0}}, {99, 0, {1, 2}}};
  for (const auto& [gold, keys, expected] : cases) {
    SetCurrency("gold", gold);
    SetCurrency("golden_key", keys);
    EXPECT_EQ(ShopExtensions::GetShopCurrencyCost(Product("test")), expected) << gold << " gold, " << keys << " keys";
  }
}

TEST_F(ShopTest, ABadPriceOrScheduleIsALoadErrorThatNamesTheProduct) {
  for (const char* data : {R"({"broken_1": {"CurrencyShopProductConfig": {"cost": ["1: lots+gold"]}}})",
                           R"({"broken_2": {"TimedShopProductConfig": {"refreshCron": "at noon"}}})"}) {
    // Both ids share the prefix, so one matcher covers the two cases. Loading itself has to fail,
    // not the first purchase.
    EXPECT_THAT([&] { ConfigManager::LoadJsonData(data); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("broken_")));
  }
}

TEST_F(ShopTest, KeyBatchesGrantAllThatIsPaidForAndOnlyOneUnitIsFree) {
  AddProduct(R"("1: 2+normal_key", "5: 7+normal_key")", -1, R"({"refreshCron": "0 0 * * *", "freePurchaseAmount": 1})");
  SetCurrency("normal_key", 20);
  // The first unit is free, the pack of five costs 7 keys and the two single units cost 2 each,
  // which leaves 9 of 20. The stars count what was granted: three single units and one pack.
  Buy("test", {{1, 0}, {5, 0}, {1, 0}, {1, 0}});
  EXPECT_EQ(GetCurrency("normal_key"), 20 - 2 * 2 - 7);
  EXPECT_EQ(GetCurrency("star"), 3 + 5);
  // The count is neither the four requests nor the eight units, so it cannot stand in for the
  // number of items granted.
  EXPECT_EQ(PurchaseCount("test"), 2);
}

TEST_F(ShopTest, ARefusedPurchaseChangesNothing) {
  AddProduct(R"("1: 10+gold")", 1);
  // One short of the price.
  SetCurrency("gold", 9);
  Buy("test", {{1, 0}});
  EXPECT_EQ(GetCurrency("gold"), 9);
  EXPECT_EQ(PurchaseCount("test"), 0);

  // Enough gold for three, so the second request fails on the limit of 1 and not on the balance.
  SetCurrency("gold", 30);
  SetCurrency("diamond", 100);
  Buy("test", {{1, 0}, {1, 0}});     // the second is past the limit
  Buy("qm_shop_starter", {{1, 0}});  // its trigger has not fired
  EXPECT_EQ(GetCurrency("gold"), 20);
  EXPECT_EQ(GetCurrency("star"), 1);
  EXPECT_EQ(GetCurrency("diamond"), 100);
}

TEST_F(ShopTest, ATriggeredOfferKeepsItsClockAcrossARestartAndRunsOut) {
  SetLevel(4);
  EXPECT_FALSE(IsOnOffer("qm_shop_starter"));
  SetLevel(5);
  // The offer runs for 24 hours and the clock goes on while the game is closed: 23 hours away
  // leave one, with 10 seconds of tolerance for the time played.
  game.Restart(23 * kHour);
  ASSERT_TRUE(IsOnOffer("qm_shop_starter"));
  EXPECT_NEAR(ConfigManager::GetMetaEntity("qm_shop_starter")->timedShopProduct().remainingTime, kHour, 10);
  game.Away(kHour + 10);
  game.Frames(2);
  EXPECT_FALSE(IsOnOffer("qm_shop_starter"));

  EXPECT_FALSE(IsOnOffer("qm_shop_moving_day"));
  // This offer hangs on the plot's level, not on the player's, which is 5 by now.
  MetaCtx().plotEntity()->ReplaceLevel(3);
  game.Frames();
  EXPECT_TRUE(IsOnOffer("qm_shop_moving_day"));
}

TEST_F(ShopTest, AnOfferForALevelAtHomeIsNotOpenedByThatLevelElsewhere) {
  Travel("xmas_world");
  // Well above the 5 that opens the offer at home, but reached in another world.
  SetLevel(8);
  EXPECT_FALSE(IsOnOffer("qm_shop_starter"));
  Travel("default_world");
  EXPECT_FALSE(IsOnOffer("qm_shop_starter"));
  // The trigger was not used up by the level reached abroad: the offer still opens when the home
  // level gets there.
  SetLevel(5);
  EXPECT_TRUE(IsOnOffer("qm_shop_starter"));
}

TEST_F(ShopTest, AnOfferEndsAtItsEndDate) {
  // The end lies 2 seconds ahead, and the wait of 2.1 goes just past it.
  AddProduct(R"("1: 1+gold")", -1, fmt::format(R"({{"endDateEpoch": {}}})", DateTime::UtcNow().UnixSeconds() + 2));
  EXPECT_TRUE(IsOnOffer("test"));
  game.Wait(2.1);
  EXPECT_FALSE(IsOnOffer("test"));
}

TEST_F(ShopTest, ASavedOfferThatLeftTheCatalogueIsDropped) {
  AddProduct(R"("1: 1+gold")", -1, R"({"refreshCron": "0 0 * * *"})");
  // The product was loaded by the test alone, so it is gone after the restart while the saved
  // offer comes back. An offer without its config entry has to be dropped.
  game.Restart();
  EXPECT_FALSE(ConfigManager::HasMetaEntity("test"));
}

TEST_F(ShopTest, FreeGoldAndDealsReturnOnTheirSchedules) {
  SetLevel(3);
  OpenShopAt("GOLD");
  game.Tap("Gold//Buy");
  game.Frames(2);
  EXPECT_EQ(GetCurrency("gold"), 500);
  // Buys the first deal by its request component, without a tap, so that both schedules have
  // something to bring back.
  Deals().front()->AddPurchaseDailyShopProduct({0.5f, 0.5f});
  game.Frames();

  // From 09:00 this leads to about 11:59:30.
  game.Restart(3 * kHour - 30);  // just before noon
  EXPECT_FALSE(ShopExtensions::HasFreePurchase(Product("qm_shop_gold_1")));
  // Crosses noon, when the free gold returns. The deal stays purchased, because it follows another
  // schedule.
  game.Wait(31);
  EXPECT_TRUE(ShopExtensions::HasFreePurchase(Product("qm_shop_gold_1")));
  EXPECT_TRUE(Deals().front()->isDailyShopProductPurchased());

  // Twelve hours from just after noon go past midnight, and that renews the deals.
  game.Restart(12 * kHour);
  game.Frames(2);
  EXPECT_FALSE(Deals().front()->isDailyShopProductPurchased());
}

TEST_F(ShopTest, DealsAreStockedOnceWhenTheShopUnlocks) {
  // A single deal exists before the shop unlocks, and level 3 fills the stock up to six.
  EXPECT_EQ(Deals().size(), 1u);
  SetLevel(3);
  const auto deals = Deals();
  ASSERT_EQ(deals.size(), 6u);
  std::set<std::string> ids;
  for (const MetaEntityRef& deal : deals) ids.insert(deal->dailyShopProduct().dealId);
  // The set drops duplicates, so six ids mean that no deal was stocked twice.
  EXPECT_EQ(ids.size(), 6u);
  EXPECT_THAT(ids, testing::Not(testing::Contains("qm_deal_phoenix")));  // not discovered yet

  Travel("xmas_world");
  Travel("default_world");
  // The old handle is still enabled, so coming home did not stock the shop again with new
  // entities.
  EXPECT_TRUE(deals.front().IsEnabled());
}

TEST_F(ShopTest, ADealIsPricedByItsAmountAndSellsOut) {
  ConfigManager::LoadJsonData(
      R"({"deal": {"ShopDealConfig": {"itemId": "star", "currencyId": "gold", "currencyAmount": 0.3}}})");
  MetaEntity& deal = MetaCtx().CreateEntity();
  // At 0.3 gold apiece the exact prices would be 0.3, 0.6 and 2.7. The results 0, 1 and 2 come
  // neither from rounding, which would give 3 at the end, nor from cutting off, which would give 0
  // in the middle.
  for (const auto& [amount, price] : {std::pair{1, 0}, {2, 1}, {9, 2}}) {
    deal.ReplaceDailyShopProduct("deal", "star", amount, 2);
    EXPECT_EQ(DailyShopExtensions::GetProductCost(deal).currencyAmount, price);
  }

  SetCurrency("gold", 10);
  // The deal is left at 9 stars for 2 gold with a limit of 2. Two taps give 18 stars and take 4 of
  // the 10 gold; the third is refused.
  for (int tap = 0; tap < 3; ++tap) {
    deal.AddPurchaseDailyShopProduct({0.5f, 0.5f});
    game.Frames();
  }
  EXPECT_EQ(GetCurrency("star"), 18);
  EXPECT_EQ(GetCurrency("gold"), 6);
}

TEST_F(ShopTest, ADealOfBirdsPlantsOrProductsGoesToTheBirdAndTheBarn) {
  // The entry names no item, so one config at no cost serves all three kinds; the item comes from
  // the deal's component.
  ConfigManager::LoadJsonData(R"({"free": {"ShopDealConfig": {"currencyId": "gold", "currencyAmount": 0}}})");
  MetaEntity& parrot = *MetaCtx().GetEntityWithUniqueId("qm_bird_parrot");
  ASSERT_TRUE(parrot.isLocked());
  for (const std::string id : {"qm_bird_parrot", "zu_wheat", "qm_product_bread"}) {
    // Read before the purchase, as the checks below are on the difference.
    const int stored = WarehouseExtensions::CountInWarehouse(id), pieces = parrot.piece().value;
    MetaEntity& deal = MetaCtx().CreateEntity();
    deal.AddDailyShopProduct("free", id, 3, 1);
    deal.AddPurchaseDailyShopProduct({0.5f, 0.5f});
    game.Frames();
    EXPECT_TRUE(deal.isDailyShopProductPurchased()) << id;
    if (id == "qm_bird_parrot") {
      EXPECT_FALSE(parrot.isLocked());
      EXPECT_EQ(parrot.piece().value, pieces + 2);  // the first piece unlocks the bird
    } else {
      EXPECT_EQ(WarehouseExtensions::CountInWarehouse(id), stored + 3) << id;
    }
  }
}

TEST_F(ShopTest, TheButtonOpensTheShopAtWhatIsWaitingOnceItIsUnlocked) {
  game.Wait(0.5);
  game.Tap("ShopButton");
  game.Wait(0.2);
  EXPECT_TRUE(game.ShowsText("soon!"));
  EXPECT_EQ(game.TopPopup(), "");

  SetLevel(3);
  // With the deal taken, the button has to open the shop at the gold section.
  Deals().front()->AddPurchaseDailyShopProduct({0.5f, 0.5f});  // which leaves the free gold, far down the list
  game.Wait(0.5);
  game.Tap("ShopButton");
  game.Wait(0.6);
  // Tapped without scrolling first, so this also checks that the shop opened at the right place.
  game.Tap("Gold//Buy");
  game.Frames(2);
  EXPECT_EQ(PurchaseCount("qm_shop_gold_1"), 1);

  // The free unit has been used and the next one costs diamonds. Without any, the shop stays open
  // and says so.
  SetCurrency("diamond", 0);
  game.Frames(2);
  game.Tap("Gold//Buy");
  game.Wait(0.2);
  EXPECT_TRUE(game.ShowsText("Not enough"));
  EXPECT_EQ(game.TopPopup(), "shop_popup");
}

TEST_F(ShopTest, AConfirmationBuysOnlyWhatIsConfirmedAndStillThere) {
  SetLevel(3);
  // Balances large enough that a purchase could not fail for lack of money.
  SetCurrency("gold", 1e6);
  SetCurrency("diamond", 1e3);
  OpenShopAt("daily");
  const auto askForSecondDeal = [&] {
    game.Tap("Deals//Buy");
    game.Wait(0.5);
    // A fatal assertion inside a lambda leaves the lambda only, so the test goes on after a
    // failure here.
    ASSERT_EQ(game.TopPopup(), "shop_confirmation_popup");
  };
  game.Tap("Deals//Buy");  // the free one
  game.Wait(0.2);
  // Read after the free deal, which pays in diamonds, so that the last check compares with the
  // right balance.
  const double diamonds = GetCurrency("diamond");
  EXPECT_GT(diamonds, 1e3);

  askForSecondDeal();
  game.Tap("ShopConfirmation//Close");
  game.Wait(0.5);
  askForSecondDeal();
  // Replaces the deals behind the open popup. Confirm then refers to a deal that no longer exists
  // and must take nothing, rather than buy whatever took its place.
  game.Console("refresh_daily_shop_deals");
  game.Frames(2);
  game.Tap("ShopConfirmation//Confirm");
  game.Wait(0.5);
  EXPECT_EQ(GetCurrency("gold"), 1e6);
  EXPECT_EQ(GetCurrency("diamond"), diamonds);
}

TEST_F(ShopTest, OpenAllOpensAsManyChestsAsTheKeysPayFor) {
  // The first price of the single chest becomes 2 keys. Five keys then pay for two chests and
  // leave one over.
  ConfigManager::GetConfig("qm_shop_chest_1")->currencyShopProductConfig().costMap[1][0].currencyAmount = 2;
  SetLevel(3);
  SetCurrency("normal_key", 5);
  OpenShopAt("chest");
  game.Tap("OpenAll");
  game.WaitUntil("the chests", [&] { return game.TopPopup() == "reward_popup"; });
  EXPECT_EQ(GetCurrency("normal_key"), 1);
  // Two chests opened in one go are recorded as a single purchase.
  EXPECT_EQ(PurchaseCount("qm_shop_chest_1"), 1);
}

TEST_F(ShopTest, TheArrowsPageThroughAChestsPacks) {
  auto& packs = ConfigManager::GetConfig("qm_shop_chest_1")->currencyShopProductConfig().costMap;
  // The map is keyed by pack size. This adds a pack of three for exactly the gold the player is
  // given below, and it has to be in place before the shop opens.
  packs[3] = {{"gold", 777}};
  SetLevel(3);
  SetCurrency("gold", 777);
  OpenShopAt("chest");
  // The first pack has no arrow back and the last has none forward; a tap on something that is not
  // there throws.
  EXPECT_ANY_THROW(game.Tap("Previous"));
  game.Tap("Next");
  game.Wait(0.6);
  EXPECT_ANY_THROW(game.Tap("Next"));
  game.Tap("Chest//Buy");
  game.Wait(0.5);
  game.Tap("ShopConfirmation//Confirm");
  game.Frames(2);
  EXPECT_EQ(PurchaseCount("qm_shop_chest_1"), 1);
  EXPECT_EQ(MetaCtx().stats().data.shopSource, "test");
}

TEST_F(ShopTest, TheSmallPopupsNameAnItemAndLeadToTheShop) {
  // The function passed to Show fills in the popup's properties.
  UIViews::ShopInformation.Show(
      [](ShopInformationPopupProperties& properties) { properties.itemId = "qm_shop_boosters"; });
  game.Wait(0.5);
  EXPECT_TRUE(game.ShowsText("Booster Basket"));
  game.TapText("OK");
  game.Wait(0.5);

  UIViews::ShopRedirect.Show([](ShopRedirectPopupProperties& properties) { properties.source = "elsewhere"; });
  game.Wait(0.5);
  game.TapText("To the shop");
  game.Wait(0.6);
  EXPECT_EQ(game.TopPopup(), "shop_popup");
  // The source given to the small popup is handed on to the shop it opens.
  EXPECT_EQ(MetaCtx().stats().data.shopSource, "elsewhere");
}

TEST_F(ShopTest, EveryKthChestHasItsOwnOdds) {
  // The columns of each row follow the order of the rarities. The row "-1" serves chests that have
  // no row of their own, and each row leaves one possible result, so the draw is certain.
  ConfigManager::LoadJsonData(R"({"odds": {"ItemChestConfig": {"weights": {
      "rarities": ["Common", "Rare", "Epic"], "-1": ["1", "0", "0"], "5": ["0", "1", "0"], "10": ["0", "0", "1"]}}}})");
  GetBirdChestRarityKSF draw;
  draw.definition = std::string("odds");
  for (const auto& [earlier, rarity] :
       {std::pair{4, ItemRarity::Rare}, {5, ItemRarity::Common}, {9, ItemRarity::Epic}}) {
    // The length of the list is the number of chests bought before. After 4 the fifth is drawn and
    // gives Rare; after 5 the sixth falls back to Common; after 9 the tenth gives Epic, although
    // 10 is a multiple of 5 as well.
    MetaCtx().purchasedProducts().products["chest"].resize(earlier);
    // The item is the key under which the earlier purchases were stored, so both have to use the
    // same name.
    FunctionData run{.item = "chest"};
    EXPECT_EQ(draw.Execute(&run).As<ItemRarity>(), rarity);
  }
}

}  // namespace
}  // namespace kivo
