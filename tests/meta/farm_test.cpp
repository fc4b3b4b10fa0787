/*
 * Plays the farm and the plot through the game's own buttons, with console commands to grant
 * levels and stars, and then reads the farm and plot entities. Two of the tests restart the game
 * to check that a reward is neither lost nor paid twice.
 */
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/farm/farm_extensions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

class FarmTest : public GameTest {
 protected:
  static MetaEntity& Farm() { return *MetaCtx().farmEntity(); }
  static MetaEntity& Plot() { return *MetaCtx().plotEntity(); }

  // Adds up every currency, so a test can see that a reward was paid without knowing which
  // currency it comes in.
  static double Wealth() {
    double sum = 0;
    for (MetaEntity& purse : MetaCtx().GetGroup(MetaMatcher::Currency)) sum += purse.currency().amount;
    return sum;
  }

  void Tap(std::string_view name, double seconds) {
    game.Tap(name);
    game.Wait(seconds);
  }
};

TEST_F(FarmTest, StarsRaiseTheBuildingsOfASetUntilItPaysItsReward) {
  game.Console("player_level 10");
  game.Wait(0.2);
  Tap("Yard/Open", 2);
  // With no stars granted yet, the tap must leave the set untouched.
  Tap("Raise", 4);
  EXPECT_EQ(Farm().piece().value, 0);

  game.Console("add_currency star 20");
  // The number of raises is read once, before the first tap. After the last one the set moves to
  // level 2 and its piece count starts again at 0.
  for (int left = FarmExtensions::GetRequiredUpgrade(); left > 0; --left) Tap("Raise", 4);
  EXPECT_EQ(Farm().setLevel().value, 2);
  EXPECT_EQ(Farm().piece().value, 0);
  EXPECT_EQ(game.TopPopup(), "reward_popup");
}

TEST_F(FarmTest, ABuildingBoughtAsThePlayerIsTakenBackToTheFieldIsRaisedOnceAndFreesTheFinger) {
  const auto levels = [] {
    int sum = 0;
    for (MetaEntity& building : MetaCtx().GetGroup(MetaMatcher::Building)) sum += building.level().value;
    return sum;
  };
  game.Console("player_level 10");
  game.Console("add_currency star 20");
  game.Wait(0.2);
  Tap("Yard/Open", 2);
  const int before = levels();
  game.Tap("Raise");
  game.Frames(3);
  // Comes three frames after the tap, while the raise is still under way; it must still be
  // completed, and only once.
  GameCtx().setMetaFarmState(false);  // as when an event ends
  game.Wait(5);
  EXPECT_EQ(levels(), before + 1);
  EXPECT_EQ(Farm().piece().value, 1);
  EXPECT_LT(CurrencyExtensions::GetCurrency("star"), 20);

  Tap("Yard/Open", 2);
  EXPECT_TRUE(GameCtx().isMetaFarmState());
}

TEST_F(FarmTest, ASetThatWasFinishedButNotPaidIsPaidAtTheNextStart) {
  // Writing the levels directly finishes the buildings without the raise that would pay for the
  // set, so the reward is still owed when the game restarts.
  for (const std::string& id : FarmExtensions::GetCurrentFarmSetEntity().farmSetConfig().buildings)
    ConfigManager::GetMetaEntity(id)->ReplaceLevel(2);
  const double before = Wealth();
  game.Restart();
  game.Frames(3);
  EXPECT_EQ(Farm().setLevel().value, 2);
  EXPECT_GT(Wealth(), before);
}

TEST_F(FarmTest, APlotIsPaidOnceEvenIfTheGameEndsWhileTheTruckDrives) {
  game.Console("player_level 10");
  game.Console("set_plot_order_count 45");
  game.Wait(0.2);
  const double before = Wealth();
  Tap("Land/Open", 1);
  Tap("Move", 1);
  // The payment is already in at this point. After the restart the plot must be at level 2 with no
  // pieces, and the total must be the same.
  const double paid = Wealth();
  EXPECT_GT(paid, before);

  game.Restart();
  game.Wait(1);
  EXPECT_EQ(Plot().level().value, 2);
  EXPECT_EQ(Plot().piece().value, 0);
  EXPECT_EQ(Wealth(), paid);
}

}  // namespace
}  // namespace kivo
