/*
 * Covers the map of farms: leaving a finished plot, looking at what a set pays, and the place the
 * map scrolls to. The tests on the fixture start with the map already opened from the plot's
 * button, then act on the popup and compare the player's stored state. The scroll position is a
 * static calculation and is tested without a game.
 */
#include "screens/popups/farm_popups.h"

#include "entities/contexts.h"
#include "frame/util/random_utils.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/ui_views.h"
#include "support/game_test.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

class FarmPopupsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.Console("player_level 12");
    // The level is raised first, so that the restarted game comes up as it is for a player of
    // level 12.
    game.Restart();
    game.Wait(2);
    game.Tap("Plot//Open");
    game.Wait(1);
  }

  static FarmsPopup& Map() {
    auto* const map = UIManager::GetModule<UIControlModule>()->PopupLayer().Find(typeid(FarmsPopup));
    // The cast to a reference throws if the popup found is of another type, so a wrong one cannot
    // go unnoticed.
    return dynamic_cast<FarmsPopup&>(*map);
  }
  static int PlotLevel() { return MetaCtx().plotEntity()->level().value; }
};

TEST_F(FarmPopupsTest, TheTruckLeavesOnlyAFinishedPlotAndOnlyOnce) {
  Map().CompleteFarm();
  game.Wait(6);
  EXPECT_EQ(PlotLevel(), 1) << "the plot still needs orders";
  EXPECT_EQ(game.TopPopup(), "farms_popup");

  game.Console("set_plot_order_count 45");
  game.Frames(2);
  Map().CompleteFarm();
  game.Wait(1);
  Map().CompleteFarm();  // pressed again while the truck is on its way
  game.Wait(7);
  // A second departure would have made this 3.
  EXPECT_EQ(PlotLevel(), 2);
  EXPECT_EQ(MetaCtx().plotEntity()->piece().value, 0);
  EXPECT_EQ(game.TopPopup(), "move_farm_popup ");
}

TEST_F(FarmPopupsTest, ASetsBubbleShowsWhatItPaysWithoutPayingIt) {
  UIViews::MetaFarmSetInfo.Show();
  game.Wait(0.6);
  const double gold = CurrencyExtensions::GetCurrency("gold");
  const double diamonds = CurrencyExtensions::GetCurrency("diamond");
  // A copy of the generator from before the bubble opens. If showing the rare bird took a number
  // from the game's own generator, the two would no longer agree on the next one.
  RandomGenerator draws = RandomUtils::Random();
  game.TapText("Set 4");
  game.Wait(0.3);
  for (const char* shown : {"Finish set 4 for:", "6.0k", "25", "Rare"}) EXPECT_TRUE(game.ShowsText(shown)) << shown;
  EXPECT_EQ(CurrencyExtensions::GetCurrency("gold"), gold);
  EXPECT_EQ(CurrencyExtensions::GetCurrency("diamond"), diamonds);
  EXPECT_EQ(RandomUtils::Random().Next(), draws.Next()) << "the bird is drawn aside from the game's draws";
}

TEST(FarmsPopupTest, TheMapScrollsToThePlotsPlace) {
  std::vector<float> positions;
  for (int level = 1; level <= 8; ++level) positions.push_back(FarmsPopup::GetScrollRectPosition(level));
  // The first six levels lie 0.165 apart, so level 6 is at 5 * 0.165 = 0.825. Levels 7 and 8 leave
  // that row and have places of their own.
  EXPECT_THAT(positions,
              testing::Pointwise(testing::FloatEq(), {0.f, 0.165f, 0.33f, 0.495f, 0.66f, 0.825f, 0.6f, 0.7f}));
}

}  // namespace
}  // namespace kivo
