/*
 * Follows a player through level-ups, from the grant of experience to the popup, the rewards and
 * the larger board. Experience is added as a currency or by console, the game then climbs as
 * frames pass, and the tests read the level, the balances and the display. The track's end is
 * covered too, where experience stops counting, and the last test gets to level two by play alone.
 */
#include <limits>

#include "board/field/board_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/level/player_level_up_system.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "shop/actions/action_queue.h"
#include "shop/rewards/reward_helper.h"
#include "support/game_test.h"
#include "ui/viewmodels/currency_view_model.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;

int Level() { return MetaCtx().playerLevel().currentLevel; }

using LevelUpTest = GameTest;

TEST_F(LevelUpTest, ALargeGrantClimbsOneLevelAFrameAndPaysEach) {
  // Enough for the first two levels and 1 more. One frame takes only the first step, the following
  // second takes the other, and the odd 1 stays as the balance.
  CurrencyExtensions::AddCurrency(
      "xp", PlayerLevelHelper::GetRequiredXpToLevelUp(1) + PlayerLevelHelper::GetRequiredXpToLevelUp(2) + 1);
  game.Frames();
  EXPECT_EQ(Level(), 2);
  game.Wait(1);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(GetCurrency("xp"), 1);
  EXPECT_EQ(MetaCtx().stats().data.defaultWorldLevel, 3);
  EXPECT_FALSE(ConfigManager::GetMetaEntity("zu_carrot")->isLocked());
  EXPECT_TRUE(ConfigManager::GetMetaEntity("zu_corn")->isLocked());
  EXPECT_EQ(GameCtx().boardEntity()->board().size, BoardHelper::GetBoardLevelData(3).size);
  EXPECT_EQ(GetCurrency("normal_key"), 1);
  EXPECT_EQ(RewardHelper::GetBirdRewardFromQueue("normal_key"), "qm_bird_bluebird");
}

TEST_F(LevelUpTest, ClosingAtOnceStillZoomsOutAndBringsTheRewardHome) {
  game.Console("level_up 1");
  game.Frames(2);
  ASSERT_EQ(game.TopPopup(), "level_up_popup");
  // The gold is already in the balance while the display still shows less; the two meet again once
  // the reward has arrived.
  EXPECT_LT(ShownCurrencyAmount("gold"), GetCurrency("gold"));

  // Hides the popup directly instead of collecting, so whatever follows a level-up must not depend
  // on the button.
  UIViews::LevelUp.Hide();
  game.Wait(4);
  EXPECT_EQ(GameCtx().cameraEntity()->ortographicSize().value, BoardHelper::GetCameraSize(2));
  EXPECT_EQ(ShownCurrencyAmount("gold"), GetCurrency("gold"));
  EXPECT_FALSE(ChapterQueue().HasAction());
}

TEST_F(LevelUpTest, ALevelPassedInAClimbKeepsItsIntroduction) {
  int introductions = 0;
  TutorialEvents::SeedRainReady.AddListener(game, [&](auto&&...) { ++introductions; });
  // The unlock level is used here as the number of levels to climb. From level 1, an unlock level
  // of 5 would lead to 6, so the unlocking level is passed and not stopped at.
  game.Console(fmt::format("level_up {}", ConfigCtx().seedRainConfig().unlockLevel));
  game.Wait(1);
  ASSERT_GT(Level(), ConfigCtx().seedRainConfig().unlockLevel);
  // The introduction waits while the popup is open and comes once, after the reward is collected.
  EXPECT_EQ(introductions, 0);

  game.TapText("Collect");
  game.Wait(3);
  EXPECT_EQ(introductions, 1);
}

TEST_F(LevelUpTest, TheLastLevelLeavesTheBarFullAndOrdersPayNoMoreExperience) {
  const int last = PlayerLevelHelper::GetTotalLevel();
  MetaCtx().ReplacePlayerLevel(last - 1);
  game.Console("level_up 1");
  game.Frames(3);
  game.Console("complete_active_orders");
  game.Frames(3);
  EXPECT_EQ(MetaCtx().completedOrder().value, 4);
  EXPECT_EQ(Level(), last);
  // The balance equals the last level's requirement exactly, which is a full bar. The four
  // completed orders add nothing to it.
  EXPECT_EQ(GetCurrency("xp"), PlayerLevelHelper::GetRequiredXpToLevelUp(last));
}

// Every level beyond the last costs what the last does, so the largest count is summed at once rather than level by
// level for minutes.
TEST_F(LevelUpTest, TheConsoleLevelUpOfTheLargestCountAddsAtOnce) {
  const int last = PlayerLevelHelper::GetTotalLevel();
  MetaCtx().ReplacePlayerLevel(last - 2);
  const double before = GetCurrency("xp");
  // No frame runs afterwards, so none of the experience is used up for levels and the difference
  // is the whole grant.
  PlayerLevelUpSystem::LevelUpPlayer(std::numeric_limits<int>::max());
  // The first two steps cost what their own rows say; all others cost the last row's amount.
  // Subtracting 2.0 makes it a double, as the product would overflow an int.
  const double past = std::numeric_limits<int>::max() - 2.0;
  EXPECT_EQ(GetCurrency("xp") - before, PlayerLevelHelper::GetRequiredXpToLevelUp(last - 2) +
                                            PlayerLevelHelper::GetRequiredXpToLevelUp(last - 1) +
                                            past * PlayerLevelHelper::GetRequiredXpToLevelUp(last));
}

TEST_F(LevelUpTest, TheSecondLevelIsReachedByHarvestingAndTappingOrders) {
  // The limit of 30 rounds turns a game that never levels up into a failed assertion instead of an
  // endless loop.
  for (int round = 0; round < 30 && Level() == 1; ++round) {
    // Five level strokes, from 0.5 down to 0.74 of the screen, sweep the field.
    for (float y = 0.5f; y < 0.78f; y += 0.06f) game.Swipe({0.12f, y}, {0.88f, y});
    game.Wait(3);
    // Taps the centres of four equal columns, 0.125 to 0.875. The level is checked before each
    // tap, so none lands on the popup once it is due.
    for (float x = 0.125f; x < 1 && Level() == 1; x += 0.25f) {
      game.TapAt({x, 0.18f});
      game.Frames(2);
    }
  }
  game.Wait(1);
  ASSERT_EQ(game.TopPopup(), "level_up_popup");
  EXPECT_TRUE(game.ShowsText("Carrot"));
  EXPECT_EQ(GameCtx().boardEntity()->board().size, BoardHelper::GetBoardLevelData(2).size);
  // Without this, the check above would also pass for a board that never grew.
  EXPECT_GT(BoardHelper::GetBoardLevelData(2).size.x, BoardHelper::GetBoardLevelData(1).size.x);
  game.TapText("Collect");
  game.Wait(3);
  EXPECT_EQ(game.TopPopup(), "");
}

}  // namespace
}  // namespace kivo
