/*
 * Calls UIHelper directly in a running game and judges the result by the popup on top, the texts
 * on screen and the components of the popup and panel layers. Popups take time to open and close,
 * so the game waits between an action and its check.
 */
#include "screens/popups/ui_helper.h"

#include "engine/draw/canvas_group.h"
#include "frame/script/function_data.h"
#include "support/game_test.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

using UIHelperTest = GameTest;

TEST_F(UIHelperTest, TheRewardsOfSeveralRunsAreAddedUpOnOneCardEach) {
  std::vector<FunctionData> runs(2);
  for (FunctionData& run : runs) {
    // Each run pays 100 gold and one parrot, so the merged cards read 200 and x2; a 100 on screen
    // would mean one card per run.
    run.Currencies()["gold"] += 100;
    run.Birds()["qm_bird_parrot"] += 1;
  }
  UIHelper::ShowRewardPopup(runs, {}, "Two gifts");
  game.Wait(2);
  EXPECT_EQ(game.TopPopup(), "reward_popup");
  for (const char* shown : {"Two gifts", "200", "x2"}) EXPECT_TRUE(game.ShowsText(shown)) << shown;
  EXPECT_FALSE(game.ShowsText("100"));

  game.TapText("Collect");
  game.Wait(3);
  UIHelper::ShowRewardPopup({FunctionData(), FunctionData()}, {}, "Nothing");
  game.Wait(1);
  EXPECT_NE(game.TopPopup(), "reward_popup") << "runs that paid nothing show nothing";
}

TEST_F(UIHelperTest, TheInterfaceCanBeHiddenAndShownAgain) {
  const UIControlModule& control = *UIManager::GetModule<UIControlModule>();
  Object* const layers[] = {&control.PopupLayer().Owner(), &control.PanelLayer().Owner()};
  UIHelper::ShowUI(false);
  // Hiding twice must not add a second CanvasGroup, since showing has to leave none behind.
  UIHelper::ShowUI(false);
  for (Object* layer : layers) {
    EXPECT_EQ(std::ranges::count_if(layer->Components(), [](Component* c) { return dynamic_cast<CanvasGroup*>(c); }),
              1);
    EXPECT_EQ(layer->Get<CanvasGroup>().Alpha(), 0);
  }
  EXPECT_FALSE(game.ShowsText("Barn"));
  UIHelper::ShowUI(true);
  game.Frames(2);
  for (Object* layer : layers) EXPECT_EQ(layer->Find<CanvasGroup>(), nullptr);
  EXPECT_TRUE(game.ShowsText("Barn"));
}

}  // namespace
}  // namespace kivo
