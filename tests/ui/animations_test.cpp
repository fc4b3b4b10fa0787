/*
 * Plays the interface's animations for set times and checks where they stand part of the way and
 * at the end. Each test builds one object from a template, starts its animation and steps the
 * engine with Play. Values read in mid-course have a tolerance, while those at rest are compared
 * exactly.
 */
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "support/engine_test.h"
#include "ui/animation/animated_toggle.h"
#include "ui/animation/ui_animations.h"
#include "ui/framework/ui_animated_progress_bar.h"

namespace kivo {
namespace {

using UIAnimationsTest = EngineTest;

// At 0.4 seconds x has reached the end of its curve at 0.3, but y runs until 0.5, so the object is
// switched off in mid-pulse. The second round shows that this does not block another play.
TEST_F(UIAnimationsTest, APulseThatIsSwitchedOffRestsAndCanPlayAgain) {
  Object& object = Make(R"({ "ScaleAnimation": { "cancelOnReplay": false,
      "xCurve": [[0, 1], [0.3, 2]], "yCurve": [[0, 1], [0.5, 2]] } })");
  for (int round = 0; round < 2; ++round) {
    object.SetActive(true);
    object.Get<ScaleAnimation>().Play();
    Play(0.4f);
    EXPECT_EQ(object.LocalScale().x, 2);
    object.SetActive(false);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
  }
}

TEST_F(UIAnimationsTest, AFadeTurnsRoundAtItsOwnPace) {
  Object& object = Make(R"({ "CanvasGroup": {}, "FadeAnimation": { "canvasGroup": ".",
      "fadeInDuration": 1, "fadeOutDuration": 1, "disableOnFadeOut": true } })");
  object.Get<FadeAnimation>().FadeIn();
  Play(0.5f);
  object.Get<FadeAnimation>().FadeOut();
  Play(0.25f);
  EXPECT_NEAR(object.Get<CanvasGroup>().Alpha(), 0.25f, 0.05f);
  Play(0.35f);
  EXPECT_FALSE(object.IsActive());
}

// Appear interrupts Disappear, whose callback must then never run: `done` ends as "in" alone.
// Pose(3) is that of the last letter.
TEST_F(UIAnimationsTest, ATextCompletesAfterItsLastPopUnlessRestarted) {
  Object& label = Make(R"({ "Text": { "text": "Farm" }, "AnimatedText": { "target": "." } })");
  std::string done;
  label.Get<AnimatedText>().Disappear([&] { done += "out"; });
  label.Get<AnimatedText>().Appear([&] { done += "in"; });
  Play(1.15f);
  EXPECT_EQ(done, "");
  Play(0.15f);
  EXPECT_EQ(done, "in");
  EXPECT_EQ(label.Get<Text>().Pose(3).scale, 1);
}

// The knob rests 5 from either edge: at 5 when off and at 160 - 70 - 5 = 85 when on. At a speed of
// 200 it covers 40 in 0.2 seconds, so it is near 45. Hiding finishes the slide at once, and
// SetValue on the hidden switch moves the knob without reporting a change.
TEST_F(UIAnimationsTest, ASwitchSlidesWhenTappedAndJumpsWhenHidden) {
  Object& object = Make(R"({ "size": [160, 80], "Image": {}, "Button": {},
      "AnimatedToggle": { "backgroundImage": ".", "toggleImage": "Knob", "animationSpeed": 200 },
      "children": [{ "name": "Knob", "anchor": "left", "pivot": "left", "at": [5, 0], "size": [70, 70] }] })");
  const RectTransform& knob = object.Child(0).Rectangle();
  std::vector<bool> changes;
  object.Get<AnimatedToggle>().OnChange.Connect(object, [&](bool on) { changes.push_back(on); });
  object.Get<Button>().Click();
  Play(0.2f);
  EXPECT_NEAR(knob.AnchoredPosition().x, 45, 8);
  object.SetActive(false);
  EXPECT_EQ(knob.AnchoredPosition().x, 85);
  object.Get<AnimatedToggle>().SetValue(false);
  EXPECT_EQ(knob.AnchoredPosition().x, 5);
  EXPECT_THAT(changes, testing::ElementsAre(true));
}

// With the last length of 20 repeated, the segments end at 10, 30, 50 and 70. Each takes a second:
// after 1.5 the bar is halfway through the second, and it comes to rest at 65, which is 15 of the
// 20 in the fourth, or 0.75.
TEST_F(UIAnimationsTest, TheBarCrossesSegmentsOfAnyLengthAtOnePace) {
  Object& object = Make(R"({ "Image": {}, "UIAnimatedProgressBar": { "image": "." } })");
  auto& bar = object.Get<UIAnimatedProgressBar>();
  bar.Initialize({0, 10, 30}, /*repeatLast=*/true);
  bar.SetValue(65, /*animated=*/true);
  Play(1.5f);
  EXPECT_NEAR(object.Get<Image>().FillAmount(), 0.5f, 0.05f);
  Play(3);
  EXPECT_EQ(object.Get<Image>().FillAmount(), 0.75f);
}

}  // namespace
}  // namespace kivo
