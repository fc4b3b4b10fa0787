/*
 * Checks motion from the bottom up: easing functions, curves of keys, tweens that move an object,
 * and the animator and cutout figure that are set up from JSON. The easing and curve tests are
 * pure arithmetic, while the others need the engine and let time pass with Play. Where frames
 * decide the exact moment, results are compared with a tolerance.
 */
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/motion/cutout_figure.h"
#include "engine/motion/tween.h"
#include "engine/object/rect_transform.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using MotionTest = EngineTest;

TEST(Easing, HitsKnownValuesAndBothEnds) {
  const std::pair<EaseType, std::array<float, 3>> cases[] = {
      {EaseType::QuadInOut, {0.125f, 0.5f, 0.875f}},          {EaseType::CubicOut, {0.578125f, 0.875f, 0.984375f}},
      {EaseType::SineIn, {0.07612f, 0.292893f, 0.617317f}},   {EaseType::ExpoOut, {0.823223f, 0.96875f, 0.994476f}},
      {EaseType::CircIn, {0.031754f, 0.133975f, 0.338562f}},  {EaseType::ElasticOut, {0.911612f, 1.015625f, 1.005524f}},
      {EaseType::BackIn, {-0.064137f, -0.087698f, 0.18259f}}, {EaseType::BounceOutIn, {0.382812f, 0.5f, 0.617188f}},
  };
  for (const auto& [type, values] : cases) {
    // Samples each easing at 0.25, 0.5 and 0.75.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Easing::Ease(type, (i + 1) / 4.f), values[i], 1e-5) << EnumName(type);
  }
  // Runs through types 0 to 40, going down from 4 to 2. A time of -1 is held to the start, and
  // both ends must be hit exactly, without rounding.
  for (int type = 0; type <= 40; ++type) {
    EXPECT_EQ(Easing::Ease(EaseType(type), 4, 2, -1), 4);
    EXPECT_EQ(Easing::Ease(EaseType(type), 4, 2, 1), 2);
  }
  // Type 41 is past the last one and gives 0, not the start value 1.
  EXPECT_EQ(Easing::Ease(EaseType(41), 1, 10, 0.5f), 0);
  // Halfway the three points weigh 1/4, 1/2 and 1/4: x = 4/4 + 2/2 = 2 and y = 2/2 = 1.
  EXPECT_EQ(Easing::Bezier(0.5f, {4, 0}, {2, 2}, {0, 0}), Vec2(2, 1));
}

TEST(Curve, EasesBetweenKeysAndIsLevelBeyondThem) {
  // An easing named in a key shapes the stretch that leads to that key. At 3.5 QuadIn has covered
  // 0.5 * 0.5 = 0.25 of the way from 20 to 0, which gives 15.
  const Curve curve = Curve::FromJson(Json::Parse(R"([[1, 10], [3, 20, "Lerp"], [4, 0, "QuadIn"]])"));
  for (const auto& [time, value] : {std::pair(0.f, 10.f), {2, 15}, {3.5, 15}, {9, 0}})
    EXPECT_EQ(curve.Evaluate(time), value);
  EXPECT_EQ(curve.Duration(), 4);
}

TEST_F(MotionTest, SequencedTweensTakeOverFromEachOther) {
  Object& object = Object::Create("Object");
  int completed = 0;
  TweenSequence sequence;
  // The second move has to start from where the first ends, {2, 0}. After 1 second it is half
  // done, at y = 3, and x has stayed at 2.
  sequence.Append(Tweens::LocalMove(object, {2, 0}, 0.5f))
      .Append(Tweens::LocalMove(object, {2, 6}, 1).Ease(EaseType::Lerp).OnComplete([&] { ++completed; }));
  Play(1);
  EXPECT_EQ(object.LocalPosition().x, 2);
  EXPECT_NEAR(object.LocalPosition().y, 3, 0.01);
  // Playing on afterwards shows that a tween completed early does not call OnComplete a second
  // time.
  Tweens::CompleteAll(object);
  Play(1);
  EXPECT_EQ(object.LocalPosition(), Vec3(2, 6, 0));
  EXPECT_EQ(completed, 1);
}

TEST_F(MotionTest, ATweenEndsSilentlyWithItsOwner) {
  Object& object = Object::Create("Object");
  // The object dies inside its own tween's update. The tween must survive that call, drop out of
  // the active ones and never report completion.
  Tweens::Scale(object, 2, 0.1f).OnUpdate([&] { object.DestroyNow(); }).OnComplete([] { FAIL(); });
  Play(0.5f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(MotionTest, AnAnimatorRunsStatesWithoutRestartingTheRunningOne) {
  // A track is named by child and property, or by the property alone for the object itself. "Grow"
  // runs once and hands over to "Fly", which loops.
  Object& bird =
      Make(R"({ "size": [10, 10], "children": [ { "name": "Wing" } ], "Animator": { "initial": "Fly", "states": {
      "Fly": { "loop": true, "tracks": { "Wing:rotation": [[0, 0], [1, 60, "Lerp"]] } },
      "Grow": { "next": "Fly", "tracks": { "size": [[0, 10], [1, [30, 50], "Lerp"]], "Wing:active": [[0, false], [1, true]] } } } } })");
  Animator& animator = bird.Get<Animator>();
  Play(1.5f);
  // After 1.5 seconds the loop is halfway through its second round, at 30 degrees; a restart would
  // put the wing back to 0.
  animator.Play("Fly");
  EXPECT_NEAR(bird.Child(0).LocalRotation(), 30, 0.1);
  animator.SetSpeed(2);
  animator.Play("Grow");
  // Play applies the first keys at once, before any frame runs.
  EXPECT_FALSE(bird.Child(0).IsActive());
  // At speed 2 "Grow" needs only 0.5 seconds, so "Fly" is running again. It has no size track and
  // leaves the size at the last key of "Grow".
  Play(0.6f);
  EXPECT_EQ(bird.Rectangle().Size(), Vec2(30, 50));
  EXPECT_EQ(animator.State(), "Fly");
  EXPECT_THROW(animator.Play("Dive"), Error);
  // A faulty track throws while the object is being made, not when its state is first played.
  EXPECT_THROW(Make(R"({ "Animator": { "states": { "A": { "tracks": { "Tail:x": [[0, 0]] } } } } })"), Error);
}

TEST_F(MotionTest, SkinsAndAttachmentsMix) {
  // The children of "Hat" are alternatives, of which the skin shows the one it names.
  // SetAttachment swaps that choice without changing the skin.
  Object& figure = Make(R"({ "CutoutFigure": { "skin": "Farmer", "skins": { "Farmer": { "Hat": "Straw" } } },
      "children": [ { "name": "Hat", "children": [ { "name": "Cap" }, { "name": "Straw" } ] } ] })");
  EXPECT_FALSE(figure.FindDescendant("Cap")->IsActive());
  figure.Get<CutoutFigure>().SetAttachment("Hat", "Cap");
  EXPECT_TRUE(figure.FindDescendant("Cap")->IsActive());
  EXPECT_FALSE(figure.FindDescendant("Straw")->IsActive());
}

}  // namespace
}  // namespace kivo
