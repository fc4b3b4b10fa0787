/*
 * Puts single tutorial steps on objects built from JSON, calls Enter by hand and then drives time,
 * touches or game entities to see how the step reacts. The fade is read from the step's
 * CanvasGroup, the world scale from the object itself, and the harvest lesson from
 * NextButtonClicked events and its hand object. Fades, harvests and touches show only once frames
 * have run, so those checks follow Play or Frames.
 */
#include "core/singleton.h"
#include "engine/draw/canvas_group.h"
#include "engine/input/input.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"
#include "screens/tutorial/steps/flow_steps.h"
#include "screens/tutorial/steps/overlay_steps.h"
#include "screens/tutorial/steps/placement_steps.h"
#include "screens/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

class TutorialStepsTest : public EngineTest {};

TEST_F(TutorialStepsTest, AStepFadesInAfterItsDelayAndOnlyThenTakesTouches) {
  Object& step =
      Make(R"({ "CanvasGroup": {}, "FadeInTutorialStep": { "canvasGroup": ".", "delay": 0.5, "duration": 1 } })");
  const CanvasGroup& group = step.Get<CanvasGroup>();
  step.Get<FadeInTutorialStep>().Enter("fade");
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_FALSE(group.IsInteractable());

  // With a delay of 0.5 and a duration of 1 the fade runs from 0.5 to 1.5 seconds: at 0.4 it has
  // not begun, at 1.0 it is half done, at 1.6 it is over.
  Play(0.4f);
  EXPECT_EQ(group.Alpha(), 0);
  Play(0.6f);  // half way through the fade
  EXPECT_NEAR(group.Alpha(), 0.5f, 0.1f);
  EXPECT_FALSE(group.IsInteractable());
  Play(0.6f);
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_TRUE(group.IsInteractable());
}

// The world below the interface is fitted to the width: narrower screens show it smaller.
TEST_F(TutorialStepsTest, AStepOverTheWorldFollowsTheScreensWidth) {
  const struct {
    Vec2i screen;
    float scale;
  } cases[] = {{{1080, 1920}, 0.79f}, {{1080, 2400}, 0.9875f}, {{1536, 2048}, 0.79f}};
  // In these cases the scale follows height over width, with 0.79 as the floor: 2400 is 1.25 times
  // 1920 at the same width, giving 0.9875, while the squat 1536x2048 stays at 0.79.
  for (const auto& [screen, scale] : cases) {
    Singleton<Screen>().Resize(screen);
    Object& step = Make(R"({ "ResizeForWorld": {} })");
    step.Get<ResizeForWorld>().Enter("resize");
    EXPECT_NEAR(step.LocalScale().x, scale, 1e-4f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(step.LocalScale().y, scale, 1e-4f) << screen.x << "x" << screen.y;
  }
}

// The harvest lesson goes on once enough plants have left the board, and says so again at every later one.
TEST_F(TutorialStepsTest, TheSwipeStepCallsNextFromItsLastRequiredHarvestOnAndHidesTheHandWhileAFingerIsDown) {
  Object& step = Make(R"({ "SwipeTutorialStep": { "fingerAnimation": "Hand", "requiredCollects": 3 },
                           "children": [{ "name": "Hand" }] })");
  std::vector<GameEntity*> plants;
  for (int i = 0; i < 5; ++i) {
    GameEntity& plant = GameCtx().CreateEntity();
    plant.setPlant(true);
    plant.setBoardObject(true);
    plants.push_back(&plant);
  }
  GameEntity& order = GameCtx().CreateEntity();  // an order's plant is no harvest
  order.setPlant(true);
  order.setBoardObject(true);
  order.AddOrder({}, 0, 0);
  int nexts = 0;
  const struct : Tracked {
  } listener;
  TutorialEvents::NextButtonClicked.AddListener(listener, [&](std::string_view, const TutorialEventData& data) {
    // A wrong payload adds 100, so it cannot pass for a proper call in the counts below.
    nexts += data.Equals(NextButtonClickedTutorialEventData()) ? 1 : 100;
  });
  step.Get<SwipeTutorialStep>().Enter("swipe_1");

  // Three plants go here, but one carries an order, so the step has counted two of three.
  order.Destroy();
  plants[0]->Destroy();
  plants[1]->Destroy();
  Frames();
  EXPECT_EQ(nexts, 0);
  plants[2]->Destroy();
  Frames();
  EXPECT_EQ(nexts, 1);
  plants[3]->Destroy();
  Frames();
  EXPECT_EQ(nexts, 2);

  Object& hand = *step.FindDescendant("Hand");
  Singleton<Input>().FingerDown(1, {10, 10});
  Frames();
  EXPECT_FALSE(hand.IsActive());
  Singleton<Input>().FingerUp(1, {10, 10});
  Frames();
  EXPECT_TRUE(hand.IsActive());

  // After Exit neither a harvest nor a finger may have an effect.
  step.Get<SwipeTutorialStep>().Exit();
  plants[4]->Destroy();
  Singleton<Input>().FingerDown(2, {10, 10});
  Frames();
  EXPECT_EQ(nexts, 2);
  EXPECT_TRUE(hand.IsActive());
  // The callback refers to locals of this test, so it must be gone before they are.
  TutorialEvents::NextButtonClicked.RemoveListener(listener);
}

}  // namespace
}  // namespace kivo
