/*
 * Calls the currency, recharge, level and warehouse helpers directly and compares balances,
 * statistics and reported events with numbers worked out from the fixture's small configuration.
 * Most of it concerns edges: overdrawn balances, amounts that are not finite, levels outside the
 * track and stock at zero or at the largest integer. Only the energy test runs systems, and it
 * feeds them a time service of its own, so no real time passes.
 */
#include <limits>

#include "frame/services/time_service.h"
#include "meta/currency/currency_extensions.h"
#include "meta/currency/currency_recharge_systems.h"
#include "meta/economy_fixture.h"
#include "meta/level/player_level_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/tutorial/tutorial_events.h"

namespace kivo {
namespace {

using namespace CurrencyExtensions;
using testing::ElementsAre;

TEST_F(EconomyTest, OnlyGoldIsCountedAndOnlyChangesWithASourceAreReported) {
  int earnings = 0;
  Object& listener = Object::Create("Listener");
  TutorialEvents::GoldsEarned.AddListener(listener, [&](auto&&...) { ++earnings; });

  AddCurrency("gold", 5);  // before there is a session
  GameCtx().ReplaceLevelSession(Metrics());
  AddCurrency("gold", 2.9, CurrencyEventData{"order_complete", ""});
  AddCurrency("snowflake", 1e12, CurrencyEventData{"shop", "pack"});

  // The balance holds the initial 10 plus 5 plus 2.9. The statistic leaves out the initial 10, and
  // the session counts only the 2.9 that came after it was created.
  EXPECT_DOUBLE_EQ(GetCurrency("gold"), 17.9);
  EXPECT_DOUBLE_EQ(Stats().totalGoldCollected, 7.9);
  EXPECT_DOUBLE_EQ(GameCtx().levelSession().metrics.goldGained, 2.9);
  // Both gold additions raise the event, with or without a source; the snowflakes do not.
  EXPECT_EQ(earnings, 2);
  const std::vector<Json> events = Events("econ_earn");
  ASSERT_EQ(events.size(), 2u);
  // Reported amounts are whole numbers: 2.9 is cut to 2, and 1e12 is held at the largest 32-bit
  // integer. The 5 gold had no source, so the first event is the 2.9.
  EXPECT_EQ(events[0].At("amount"), Json("2"));
  EXPECT_EQ(events[1].At("amount"), Json("2147483647"));
  EXPECT_EQ(events[1].At("item_id"), Json("pack"));
}

TEST_F(EconomyTest, SpendingNeverRefusesForLackOfFunds) {
  SetCurrency("xp", 10);
  // Spending 15.5 of 10 succeeds and leaves -5.5. A caller that must not overdraw has to ask
  // CanAfford first.
  EXPECT_TRUE(SpendCurrency("xp", 15.5, CurrencyEventData{"level_up", ""}));
  EXPECT_EQ(GetCurrency("xp"), -5.5);
  EXPECT_EQ(Stats().totalGoldSpent, 0);
  EXPECT_EQ(Events("econ_spend").at(0).At("amount"), Json("15"));
}

TEST_F(EconomyTest, AnUnlimitedCurrencyIsNeverSpent) {
  EXPECT_TRUE(CanAfford("gold", 10));
  EXPECT_FALSE(CanAfford("gold", 10.5));

  AddInfiniteCurrency("gold", 60);
  AddInfiniteCurrency("gold", 30);
  EXPECT_EQ(Meta("gold").infiniteCurrency().remainingTime, 90);
  EXPECT_TRUE(CanAfford("gold", 1e9));
  // False here means that nothing was taken, not that the player was too poor, so the balance
  // stays at 10 and no spending is reported.
  EXPECT_FALSE(SpendCurrency("gold", 4, CurrencyEventData{"shop", ""}));
  EXPECT_EQ(GetCurrency("gold"), 10);
  EXPECT_TRUE(Events("econ_spend").empty());
}

TEST_F(EconomyTest, TheConsoleCannotSpoilABalance) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  EXPECT_THROW(AddFromConsole("wheat", 1), Error);
  EXPECT_THROW(AddFromConsole("gold", std::numeric_limits<double>::quiet_NaN()), Error);
  EXPECT_THROW(RemoveCurrency("gold", std::numeric_limits<double>::infinity()), Error);
  EXPECT_EQ(GetCurrency("gold"), 10);

  AddFromConsole("diamond", kLargest);
  // The first grant still gives a finite balance; a second one would overflow to infinity, so it
  // is refused.
  EXPECT_THROW(AddFromConsole("diamond", kLargest), Error);
  // The typed text may stand anywhere in the id: gold and diamond contain a d, the other three
  // currencies do not.
  EXPECT_THAT(CurrencyIdAutoComplete("d"), ElementsAre("gold", "diamond"));
}

TEST_F(EconomyTest, EnergyRefillsUpToItsCap) {
  struct SteppedTime : ITimeService {
    DateTime Now() const override { return {}; }
    float DeltaTime() const override { return step; }
    float step = 0;
  } time;
  Feature systems;
  // The start system is added first, so a recharge that it begins is already advanced in the same
  // Execute.
  systems.Add<StartCurrencyRechargeSystem>(Contexts::sharedInstance());
  systems.Add<CurrencyRechargeSystem>(Contexts::sharedInstance(), time);
  const auto energyAfter = [&](float seconds) {
    time.step = seconds;
    systems.Execute();
    return GetCurrency("energy");
  };
  MetaEntity& energy = Meta("energy");

  SetCurrency("energy", 1);
  // 130 seconds are two refills of 60, from 1 to 3, with 10 seconds carried over. Another 49 make
  // 59, one short of the next refill.
  EXPECT_EQ(energyAfter(130), 3);
  EXPECT_EQ(energy.currencyRecharge().current, 10);
  EXPECT_EQ(energyAfter(49), 3);
  EXPECT_EQ(energyAfter(500), 5);
  EXPECT_FALSE(energy.hasCurrencyRecharge());

  energy.setExtraRechargeLimit(true);  // which is worth nothing unless it is configured
  energy.AddExtraEnergyRecharge(2);
  // 500 seconds would be enough for 8 refills, so 7 is the cap: 5 configured and 2 extra.
  EXPECT_EQ(energyAfter(500), 7);
}

TEST_F(EconomyTest, LevelsOffTheTrackReadItsNearestRow) {
  using namespace PlayerLevelHelper;
  for (const auto& [level, xp] : {std::pair{-3, 5}, {0, 5}, {1, 5}, {2, 20}, {3, 60}, {99, 60}}) {
    EXPECT_EQ(GetRequiredXpToLevelUp(level), xp) << level;
  }
  EXPECT_EQ(GetWorldBaseCurrencyReward("xmas_world", 4), 7);
  EXPECT_THROW(GetPlayerLevelConfig("gold"), Error);

  MetaCtx().ReplacePlayerLevel(2);
  EXPECT_FALSE(IsLevelMaxed());
  MetaCtx().ReplacePlayerLevel(3);
  EXPECT_TRUE(IsLevelMaxed());
}

TEST_F(EconomyTest, TheWarehouseGivesOnlyWhatItHolds) {
  using namespace WarehouseExtensions;
  // A plant that was never stored has no entry, so even zero of it is not held, and spending zero
  // must not create one. Once stored and spent down to nothing, the entry stays and zero is held.
  EXPECT_FALSE(HasInWarehouse("wheat", 0));
  SpendFromWarehouse("wheat", 0);
  EXPECT_TRUE(MetaCtx().warehouse().plants.empty());

  AddToWarehouse("wheat", 3);
  AddToWarehouse("wheat", 1);
  // A request for more than is held takes nothing at all, rather than emptying the stock.
  SpendFromWarehouse("wheat", 5);
  EXPECT_EQ(CountInWarehouse("wheat"), 4);
  SpendFromWarehouse("wheat", 4);
  EXPECT_TRUE(HasInWarehouse("wheat", 0));
  EXPECT_FALSE(HasInWarehouse("wheat", 1));

  AddToWarehouse("corn", INT32_MAX);
  AddToWarehouse("corn", 1);
  EXPECT_EQ(CountInWarehouse("corn"), INT32_MAX);
}

}  // namespace
}  // namespace kivo
