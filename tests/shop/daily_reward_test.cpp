/*
 * Tests the daily gifts and the weekly chests through their systems, their tile and their popup.
 * The fixture runs the systems by hand: a test changes the state or the clock, calls a step and
 * then reads the result. The day moves on when the date has changed and the last gift was claimed,
 * by one at most.
 */
#include "drive/sight.h"
#include "meta/currency/currency_extensions.h"
#include "shop/daily_rewards/daily_reward_extensions.h"
#include "shop/daily_rewards/daily_reward_systems.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using namespace DailyRewardExtensions;
using CurrencyExtensions::GetCurrency;

// The game does not run these systems, so the test does.
class DailyRewardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Built once the game has set up the contexts, and released in TearDown before the game goes.
    systems_.emplace(Singleton<Contexts>());
  }

  void TearDown() override {
    systems_.reset();
    GameTest::TearDown();
  }

  void Step() {
    systems_->Execute();
    game.Wait(0.5);
  }

  // Away takes seconds. The refresh is asked for by a flag, which has an effect when the systems
  // next run.
  int DayAfter(double hours) {
    game.Away(hours * 3'600);
    MetaCtx().dailyRewardEntity()->setRefreshDailyRewardDay(true);
    Step();
    return MetaCtx().dailyReward().dayIndex;
  }

 private:
  std::optional<DailyRewardSystems> systems_;
};

// The gifts' tile above the field, and whether it calls for attention.
std::string Tile() {
  if (Sight::Named("DailyRewardButton").empty()) return "none";
  return Sight::Named("DailyRewardButton/Badge").empty() ? "plain" : "marked";
}

TEST_F(DailyRewardTest, ADayIsClaimedOnceAndTheNextComesWithTheDate) {
  MetaCtx().ReplacePlayerLevel(4);
  Step();
  EXPECT_FALSE(HasUnclaimedDailyReward());
  EXPECT_EQ(Tile(), "none");
  MetaCtx().ReplacePlayerLevel(5);
  Step();
  EXPECT_TRUE(HasUnclaimedDailyReward());
  EXPECT_EQ(Tile(), "marked");
  // Two days pass, but the first gift is unclaimed, so the index stays at 0.
  EXPECT_EQ(DayAfter(48), 0);

  game.Tap("DailyRewardButton");
  Step();
  EXPECT_EQ(game.TopPopup(), "daily_reward_popup");
  game.Tap("Week//Claim");
  Step();
  EXPECT_EQ(game.TopPopup(), "reward_popup");
  // A second claim on the same day, past the button; the 500 gold below is a single payment.
  MetaCtx().dailyRewardEntity()->setClaimDailyReward(true);
  Step();
  EXPECT_EQ(GetCurrency("gold"), 500);
  EXPECT_FALSE(HasUnclaimedDailyReward());
  EXPECT_EQ(Tile(), "plain");

  EXPECT_EQ(DayAfter(14), 0);  // 23:00
  // Three more dates go by and the index rises by one. A further day changes nothing, because the
  // gift of day 1 has not been claimed.
  EXPECT_EQ(DayAfter(72), 1);
  EXPECT_EQ(DayAfter(24), 1);
}

TEST_F(DailyRewardTest, OneClaimTakesEveryEarnedChestAndGivesWhatWasShown) {
  MetaCtx().ReplaceDailyReward(16, 15, DateTime::UtcNow(), 0);
  EXPECT_EQ(GetDailyRewardChestState(2), State::Claimable);
  EXPECT_EQ(GetDailyRewardChestState(3), State::NonClaimable);
  // The contents of both chests are read before the claim. The balance must equal their sum
  // afterwards, so the claim may not draw anew.
  const double keys =
      RunChestReward(1, true).Currencies()["golden_key"] + RunChestReward(2, true).Currencies()["golden_key"];
  const double diamonds = GetCurrency("diamond");

  Step();
  game.Tap("DailyRewardButton");
  Step();
  EXPECT_TRUE(game.ShowsText("Day 35"));
  game.Tap("Chests//Claim");
  Step();
  EXPECT_EQ(GetDailyRewardChestState(2), State::Claimed);
  EXPECT_EQ(GetCurrency("diamond"), diamonds + 20);
  EXPECT_EQ(GetCurrency("golden_key"), keys);
}

}  // namespace
}  // namespace kivo
