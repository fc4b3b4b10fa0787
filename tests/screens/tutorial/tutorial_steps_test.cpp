#include "core/singleton.h"
#include "engine/draw/canvas_group.h"
#include "engine/object/screen.h"
#include "screens/tutorial/steps/overlay_steps.h"
#include "screens/tutorial/steps/placement_steps.h"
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
  for (const auto& [screen, scale] : cases) {
    Singleton<Screen>().Resize(screen);
    Object& step = Make(R"({ "ResizeForWorld": {} })");
    step.Get<ResizeForWorld>().Enter("resize");
    EXPECT_NEAR(step.LocalScale().x, scale, 1e-4f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(step.LocalScale().y, scale, 1e-4f) << screen.x << "x" << screen.y;
  }
}

}  // namespace
}  // namespace kivo
