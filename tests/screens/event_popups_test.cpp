/*
 * Ends the winter event with the player at a chosen level and compares the popup that follows with
 * the expected number of gifts and the offer of one more. The clock of the game is moved rather
 * than waited for, and each case runs in a game of its own.
 */
#include "screens/popups/event_popups.h"

#include "entities/contexts.h"
#include "shop/seasons/in_game_event_view_models.h"
#include "support/game_test.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

struct Ending {
  int level;
  size_t rows;  // the gifts that collecting pays, and the one on offer
  bool offers;
};

// GoogleTest finds this function by its name and uses it to describe the case when a test fails.
void PrintTo(const Ending& ending, std::ostream* out) { *out << "level " << ending.level; }

// The winter fair of 21 levels, ended with the player at a given level.
class EventEndPopupTest : public GameTest, public testing::WithParamInterface<Ending> {
 protected:
  EventEndPopupTest() : GameTest({.now = DateTime::FromCivil({2026, 12, 11})}) {}

  void EndAtLevel(int level) {
    // The order matters: the event's entity must exist before its level can be set, and the level
    // must be set before the second jump, of 31 days, ends the event.
    game.Away(5 * 86'400);
    game.Wait(1.3);
    MetaCtx().GetEntityWithUniqueId("qm_event_yearly_xmas")->eventMetrics().data.playerLevel = level;
    game.Away(31 * 86'400);
    game.Wait(1.5);
  }

  static Object& EndPopup() {
    return UIManager::GetModule<UIControlModule>()->PopupLayer().Find(typeid(EventEndPopup))->Owner();
  }
};

TEST_P(EventEndPopupTest, ListsWhatIsPaidAndOffersOneMoreOnlyBetweenTheEnds) {
  EndAtLevel(GetParam().level);
  ASSERT_EQ(game.TopPopup(), "event_end_popup");
  EXPECT_EQ(EndPopup().FindAllInChildren<EventRewardViewModel>().size(), GetParam().rows);
  EXPECT_EQ(game.ShowsText("So close!"), GetParam().offers);
  EXPECT_EQ(game.ShowsText("No gifts this time"), GetParam().rows == 0);
}

// Each level after the first has earned one gift. Level 5 therefore lists 4 paid gifts and the one
// on offer, while level 21 lists 20 and has nothing left to offer.
INSTANTIATE_TEST_SUITE_P(Levels, EventEndPopupTest,
                         testing::Values(Ending{1, 0, false}, Ending{5, 5, true}, Ending{21, 20, false}));

}  // namespace
}  // namespace kivo
