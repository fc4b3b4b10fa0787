/*
 * Follows the timed boosters through their round of ready, active and recharging, both by calling
 * TimedBooster directly and by tapping through the panel and its popups. The state and timer live
 * in the meta context, so a test can put a booster into any phase and read the result there.
 * Changes made that way are given a frame or two before the interface is used.
 */
#include "board/boosters/timed_booster.h"
#include "board/field/board_extensions.h"
#include "entities/contexts.h"
#include "meta/currency/currency_extensions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using enum BoosterState;
using namespace CurrencyExtensions;

constexpr TimedBooster kRain(BoosterType::SeedRain), kLucky(BoosterType::LuckySeed), kRich(BoosterType::RichPlants);

class BoosterTest : public GameTest {
 protected:
  void ReachLevel(int level) {
    // Sets the level in the running game, without a restart; the frames let the interface unlock
    // what the level brings.
    MetaCtx().ReplacePlayerLevel(level);
    game.Frames(2);
  }
  void Tap(std::string_view name) {
    game.Tap(name);
    game.Wait(0.4);
  }
};

TEST_F(BoosterTest, EachGoesRoundOneStateAtATime) {
  for (const TimedBooster booster : {kRain, kLucky, kRich, TimedBooster(BoosterType::DoubleSeed)}) {
    SCOPED_TRACE(booster.Id());
    const BoosterTerms terms = booster.Terms();
    booster.Activate();
    // Reaching the limit doesn't end the phase by itself. The next call moves on to the recharge
    // and counts from zero, and although it overshoots by 5, the booster is ready only a frame
    // later, so no state is skipped.
    booster.Advance(terms.duration);
    EXPECT_EQ(booster.Phase().state, ACTIVE);
    booster.Advance(terms.rechargeDuration + 5);
    EXPECT_EQ(booster.Phase().state, RECHARGE);
    EXPECT_EQ(booster.Phase().timer, terms.rechargeDuration + 5);
    game.Frames();
    EXPECT_EQ(booster.Phase().state, READY);
    EXPECT_EQ(booster.Phase().timer, 0);
  }
}

TEST_F(BoosterTest, GrantedTimeLengthensOnePhaseOnly) {
  MetaCtx().ReplaceLuckySeed(kLucky.Terms().duration - 300, ACTIVE);
  kLucky.Entity()->AddBonusTime(300);
  kLucky.Advance(100);
  // The grant of 300 less the 100 just passed. Another 201 seconds overrun it, and the activation
  // after that must run for the usual duration again.
  EXPECT_EQ(kLucky.SecondsLeft(), 200);
  EXPECT_EQ(kLucky.ActiveTime(), 300);
  kLucky.Advance(201);
  kLucky.Activate();
  EXPECT_EQ(kLucky.ActiveTime(), kLucky.Terms().duration);
}

TEST_F(BoosterTest, ThePriceFallsWithTheRechargeAndRoundsHalvesToEven) {
  ConfigCtx().seedRainConfig().rechargeCost = 10;
  ConfigCtx().seedRainConfig().rechargeDuration = 100;
  // The price is the cost times the share of the wait still left: at 65 it is 3.5, which gives 4,
  // and at 75 it is 2.5, which gives 2. It never falls below 1, even when the timer is far past
  // the end.
  for (const auto& [timer, price] : {std::pair(0.f, 10.f), {65.f, 4.f}, {75.f, 2.f}, {99.f, 1.f}, {5000.f, 1.f}}) {
    MetaCtx().ReplaceSeedRain(timer, RECHARGE);
    EXPECT_EQ(kRain.Price(), price) << timer;
  }
}

TEST_F(BoosterTest, SeedRainFillsTheBoardAndRechargesWhileAway) {
  Tap("BoostersButton/Open");
  EXPECT_FALSE(game.ShowsText("Rich Plants")) << "the panel is locked";
  ReachLevel(kRain.UnlockLevel());
  Tap("BoostersButton/Open");
  // Emptied first, so that the board has to be filled again after the start.
  for (GameEntity& plant : BoardGameContextExtensions::BoardPlants().Snapshot()) plant.setDestroyed(true);
  GameCtx().ReplaceBoardLimit(6);
  Tap("SeedRainTile//Start");
  game.Wait(4);
  EXPECT_EQ(BoardGameContextExtensions::BoardPlants().Count(), 6);

  // The absence outlasts the active phase by 100 seconds, so the booster must come back
  // recharging, not ready.
  game.Restart(kRain.Terms().duration + 100);
  game.Frames(2);
  EXPECT_EQ(kRain.Phase().state, RECHARGE);
  game.Away(kRain.Terms().rechargeDuration);
  game.Frames(2);
  EXPECT_EQ(kRain.Phase().state, READY);
}

TEST_F(BoosterTest, AWaitIsSkippedForASpareThenForDiamondsAndNeverOnCredit) {
  ReachLevel(kLucky.UnlockLevel());
  SetCurrency("lucky_seed", 1);
  // Enough for one purchase with a single diamond over, so the second one must fail.
  SetCurrency("diamond", kLucky.Terms().rechargeCost + 1);
  const auto buyInPopup = [&](const std::string& button) {
    // Puts the booster at the very start of its recharge, where the full price applies.
    MetaCtx().ReplaceLuckySeed(0, RECHARGE);
    game.Frames(2);
    Tap("LuckySeedTile/Picture");
    Tap("LuckySeed/Window//" + button);
  };
  Tap("BoostersButton/Open");

  buyInPopup("UseSpare");
  EXPECT_EQ(kLucky.Phase().state, ACTIVE);
  EXPECT_EQ(GetCurrency("lucky_seed"), 0);
  EXPECT_EQ(game.TopPopup(), "");

  buyInPopup("Buy");
  EXPECT_EQ(kLucky.Phase().state, ACTIVE);
  EXPECT_EQ(GetCurrency("diamond"), 1);

  buyInPopup("Buy");
  // The refusal must change neither the phase nor the diamonds, and must lead to the shop with a
  // note of where the player came from.
  EXPECT_EQ(kLucky.Phase().state, RECHARGE);
  EXPECT_EQ(GetCurrency("diamond"), 1);
  EXPECT_TRUE(game.ShowsText("Not enough \ndiamonds!"));
  EXPECT_EQ(game.TopPopup(), "shop_popup");
  EXPECT_EQ(MetaCtx().stats().data.shopSource, "lucky_seed_button");
}

TEST_F(BoosterTest, ShowingThePanelAgainLeavesNoListenersBehind) {
  ReachLevel(kLucky.UnlockLevel());
  const MetaGroup listeners = MetaCtx().GetGroup(MetaMatcher::AnySeedRainListener);
  // Counted while the panel is closed, and compared after two rounds of opening and hiding, so
  // listeners that were not removed would add up.
  const int before = listeners.Count();
  for (int i = 0; i < 2; ++i) {
    Tap("BoostersButton/Open");
    Tap("Tray/Hide");
  }
  EXPECT_EQ(listeners.Count(), before);
}

TEST_F(BoosterTest, QuickSeedsAreBoughtFromTheSeedButton) {
  // One level above the unlocking one, so the offer is sure to be open.
  ReachLevel(ConfigCtx().plantSpawnConfig().decreasedSpawnUnlockLevel + 1);
  SetCurrency("diamond", 1000);
  Tap("Seeds/Offer");
  Tap("SeedSpawnDecrease//Buy");
  Tap("ShopConfirmation//Confirm");
  game.Wait(1);
  EXPECT_TRUE(MetaCtx().isPermanentSeedSpawnDecrease());
  EXPECT_NE(game.TopPopup(), "seed_spawn_decrease");
}

}  // namespace
}  // namespace kivo
