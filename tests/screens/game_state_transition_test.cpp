/*
 * Interrupts the curtain's animations with one another and records in a string which callbacks
 * ran, so one comparison at the end covers both their order and their absence.
 */
#include "screens/modules/game_state_transition_ui.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using GameStateTransitionTest = EngineTest;

TEST_F(GameStateTransitionTest, AnAppearCutsOffTheDisappearThatACompletionStarted) {
  auto& curtain = Make(R"({"use": "Prefabs/UI/Modules/GameStateTransition"})").Get<GameStateTransitionUI>();
  std::string story;
  curtain.AnimateAppear([&] {
    story += "covered ";
    curtain.AnimateDisappear([&] { story += "uncovered "; });
  });
  Play(1);  // well into the disappear
  // Stops the disappear before its end, which is why "uncovered" is missing from the story.
  curtain.AnimateAppear([&] { story += "again "; });
  Play(2);
  EXPECT_TRUE(curtain.IsShown());

  const RoutineHandle cutOff = curtain.AnimateAppear([&] { story += "never "; });
  curtain.AnimateDisappear([&] { story += curtain.IsShown() ? "shown" : "gone"; });
  // The disappear has stopped the appear at once, before a frame has passed, so "never" is not
  // told.
  EXPECT_FALSE(cutOff.IsRunning());
  Play(1);
  EXPECT_EQ(story, "covered again gone");
}

}  // namespace
}  // namespace kivo
