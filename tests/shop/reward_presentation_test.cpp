/*
 * Tests how rewards that were already granted are shown. Running the reward scripts pays at once
 * and gathers the results in a run; presenting that run puts popups on the chapter queue, which
 * holds until the player closes them one after the other.
 */
#include "entities/contexts.h"
#include "frame/script/function_data.h"
#include "frame/script/kivo_script.h"
#include "meta/currency/currency_extensions.h"
#include "shop/actions/action_queue.h"
#include "shop/rewards/reward_helper.h"
#include "support/game_test.h"

namespace kivo {
namespace {

constexpr char kParrot[] = "qm_bird_parrot";

using RewardPresentationTest = GameTest;

TEST_F(RewardPresentationTest, TheChapterWaitsForTheRewardAndThenShowsTheNewBird) {
  FunctionData run;
  for (const ScriptFunction& reward : KivoScript::ParseFunctions(
           R"(#AddCurrency(currency: "gold", amount: 50) #AddBird(bird: "qm_bird_parrot", amount: 1))"))
    reward->Execute(&run);
  ASSERT_TRUE(MetaCtx().GetEntityWithUniqueId(kParrot)->isNewBird());
  // Read after the run has paid, so any change from here on would be a second payment.
  const double gold = CurrencyExtensions::GetCurrency("gold");

  RewardHelper::Present(run, "Well done", "shop");
  // Waiting alone must not move the queue on; that takes the tap on Collect.
  game.Wait(4);
  EXPECT_EQ(game.TopPopup(), "reward_popup");  // the bird waits behind it

  game.TapText("Collect");
  game.WaitUntil("the new bird", [&] { return game.TopPopup() == "bird_info_popup"; });
  EXPECT_EQ(CurrencyExtensions::GetCurrency("gold"), gold);  // paid by the run, not again by the showing
  game.Wait(1);
  game.Tap("BirdInfo//Close");
  game.WaitUntil("the chapter to end", [] { return !ChapterQueue().HasAction(); });
  EXPECT_EQ(game.TopPopup(), "");
}

TEST_F(RewardPresentationTest, NothingToShowHoldsNothing) {
  RewardHelper::ShowRewardPopupWithActionAndCreateFlyingObjects({}, {}, "Empty", "", "shop_box_1", "shop");
  // An action pushed for an empty popup could not be closed by the player and would block the
  // chapter.
  EXPECT_FALSE(ChapterQueue().HasAction());
  RewardHelper::ShowRewardPopupAndCreateFlyingObjects({}, {}, "", "");
  game.Wait(0.5);
  EXPECT_EQ(game.TopPopup(), "");
}

}  // namespace
}  // namespace kivo
