/*
 * Feeds fingers and keys to the input and checks what reaches its signals, the buttons and the
 * raycast. Finger events wait until a frame runs, so a test queues them first and lets frames pass
 * before it looks at the outcome. Most points are in canvas units from the centre and go through
 * Pixel to become screen positions; the first test passes screen positions directly.
 */
#include "engine/draw/canvas_group.h"
#include "engine/input/circle_collider.h"
#include "engine/widgets/button.h"
#include "support/interface_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class InputTest : public InterfaceTest {
 protected:
  // Gives an empty name where nothing catches the touch, as at {0, 900}, beyond the 1600 units of
  // height of "Back".
  std::string NameUnder(Vec2 point) const {
    const Object* const hit = Raycast(Pixel(point));
    return hit ? hit->Name() : "";
  }

  Button& ShowButton() {
    Button& button = Show(R"({ "size": [400, 200], "Image": {}, "Button": {}, "CanvasGroup": {} })").Get<Button>();
    button.clicked.Connect(button, [this] { ++clicks; });
    return button;
  }

  // Adds up over every button that a test shows, not for one button.
  int clicks = 0;
};

TEST_F(InputTest, ReportsEachFingerOnceAFrameAndItsLastMoveBeforeItLifts) {
  std::vector<std::string> log;
  const auto logAs = [&](const char* what) {
    return [&log, what](const Finger& f) {
      log.push_back(fmt::format("{} {} {}>{}", what, f.id, f.lastScreenPosition.x, f.screenPosition.x));
    };
  };
  input.fingerDown.Connect(canvas, logAs("down"));
  input.fingerUpdate.Connect(canvas, logAs("update"));
  input.fingerUp.Connect(canvas, logAs("up"));

  // The two moves before the first frame merge into one update, 10>30, and a resting finger still
  // gets one in the next frame, 30>30.
  input.FingerDown(1, {10, 0});
  input.FingerMove(1, {20, 0});
  input.FingerMove(1, {30, 0});
  EXPECT_TRUE(log.empty());
  Frames(2);
  input.FingerDown(2, {5, 0});
  input.FingerUp(1, {40, 0});
  // Finger 7 never went down, so its lift leaves no trace in the log. The loss of focus then lifts
  // finger 2, which still gets both its down and its up.
  input.FingerUp(7, {0, 0});
  engine.SetFocused(false);
  Frames(2);
  EXPECT_THAT(log, ElementsAre("down 1 10>10", "update 1 10>30", "update 1 30>30", "down 2 5>5", "update 1 30>40",
                               "up 1 40>40", "up 2 5>5"));
}

TEST_F(InputTest, AKeyGoesDownForOneFrameHoweverItRepeats) {
  input.KeyDown(Key::Tab);
  Frames();
  EXPECT_TRUE(input.WentDown(Key::Tab));
  // A second KeyDown without a KeyUp is what a held key's repeat looks like; it must not count as
  // a new press.
  input.KeyDown(Key::Tab);
  Frames();
  EXPECT_TRUE(input.IsHeld(Key::Tab) && !input.WentDown(Key::Tab));
  input.KeyUp(Key::Tab);
  Frames();
  EXPECT_TRUE(input.WentUp(Key::Tab) && !input.IsHeld(Key::Tab));
}

struct RightHalfOnly : Component, IRaycastFilter {
  // Both sides are screen positions: only touches to the right of the owner's origin pass. The
  // filter sits on the parent of "Filtered" and still decides for that child.
  bool IsRaycastLocationValid(Vec2 point) const override { return point.x > LocalToScreen(Owner(), {0, 0}).x; }
};

TEST_F(InputTest, TheTopmostGraphicThatCatchesTheTouchWins) {
  // The class must be registered before the scene below can name it as a component.
  classes.AddAs<RightHalfOnly>("RightHalfOnly");
  // "Lifted" comes before "Back" yet wins by its sorting order, while "OnlyShown", sorted alike
  // but without a Raycaster, lets the touch through. "Masked" is 600 wide, but its mask has the
  // default 100, so x = 200 is cut off and falls to "Back".
  Show(R"({ "children": [
    { "name": "Lifted", "at": [0, 100], "Image": {}, "Canvas": { "overrideSorting": true, "sortingOrder": 5 }, "Raycaster": {} },
    { "name": "OnlyShown", "at": [0, 200], "Image": {}, "Canvas": { "overrideSorting": true, "sortingOrder": 5 } },
    { "name": "Back", "size": [1000, 1600], "Image": {} },
    { "name": "Decoration", "at": [0, 300], "Image": { "raycastTarget": false } },
    { "name": "Hidden", "at": [0, 400], "Image": {}, "active": false },
    { "at": [0, 500], "CanvasGroup": { "blocksRaycasts": false }, "children": [{ "name": "Ghost", "Image": {} }] },
    { "at": [0, 600], "Mask": {}, "children": [{ "name": "Masked", "size": [600, 100], "Image": {} }] },
    { "at": [0, 700], "RightHalfOnly": {}, "children": [{ "name": "Filtered", "Image": {} }] } ], "anchor": "fill" })");

  const std::pair<Vec2, std::string> cases[] = {
      {{0, 100}, "Lifted"}, {{0, 200}, "Back"},   {{0, 300}, "Back"},      {{0, 400}, "Back"},   {{0, 500}, "Back"},
      {{0, 600}, "Masked"}, {{200, 600}, "Back"}, {{20, 700}, "Filtered"}, {{-20, 700}, "Back"}, {{0, 900}, ""}};
  for (const auto& [point, name] : cases) EXPECT_EQ(NameUnder(point), name) << point.x << ", " << point.y;
}

TEST_F(InputTest, AButtonClicksOnlyForAFingerThatEndsOnItWhileItIsInteractable) {
  Button& button = ShowButton();
  int announced = 0;
  Singleton<ButtonEvents>().pressed.Connect(button, [&](Button&) { ++announced; });

  Swipe({-100, 0}, {100, 0}, 5);
  EXPECT_EQ(clicks, 1);
  Play(1);
  // The point is one unit inside the corner of the 400 x 200 button, so a button that shrinks
  // under the finger would lose it if the shrunken shape were tested.
  Swipe({199, 99}, {199, 99}, 30);
  EXPECT_EQ(clicks, 2) << "the squash took the edge from under the finger";

  // None of these four may click: a finger that leaves, one that comes from outside, one lifted by
  // LiftAllFingers, and a tap on a button whose group is not interactable. Both counters therefore
  // stay at 2.
  Swipe({0, 0}, {0, 300}, 5);
  Swipe({0, 300}, {0, 0}, 5);
  input.FingerDown(0, Pixel({0, 0}));
  input.LiftAllFingers();
  Frames();
  button.Owner().Get<CanvasGroup>().SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(announced, 2);
}

TEST_F(InputTest, ASecondFingerOrABlockerThatAppearsMeanwhileGivesNoClick) {
  ShowButton();
  input.FingerDown(0, Pixel({0, 0}));
  input.FingerDown(1, Pixel({50, 0}));
  input.FingerUp(1, Pixel({50, 0}));
  Frames();
  // Covers the whole canvas while the first finger is still down, so that finger's lift no longer
  // lands on the button.
  Show(R"({ "anchor": "fill", "Image": {} })");
  input.FingerUp(0, Pixel({0, 0}));
  Frames();
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, TheSquashLeavesTheObjectsOwnScaleAlone) {
  Object& object = ShowButton().Owner();
  // Dividing by the canvas scale gives canvas units, 400 for the button at rest.
  const auto shownWidth = [&] { return object.Rectangle().WorldRect().Size().x / canvas.Scale().x; };
  input.FingerDown(0, Pixel({0, 0}));
  Play(0.3f);
  EXPECT_LT(shownWidth(), 390);
  // Changes the scale in the middle of the squash. The release must end at 400 * 2 = 800, so the
  // squash cannot simply put back a scale saved at the press.
  object.SetLocalScale(2.f);
  input.FingerUp(0, Pixel({0, 0}));
  Play(1);
  EXPECT_NEAR(shownWidth(), 800, 0.01);

  input.FingerDown(0, Pixel({0, 0}));
  Play(0.1f);
  // No frame runs before the check, so the deactivation itself has to undo the squash.
  object.SetActive(false);
  EXPECT_NEAR(shownWidth(), 800, 0.01);
}

TEST_F(InputTest, AClickMayDestroyItsButtonAndThrow) {
  Button& doomed = ShowButton();
  // Tied to the canvas and not to the button, which this handler destroys while its own signal is
  // being sent. The error must be reported and leave the input working for the second button.
  doomed.clicked.Connect(canvas, [&] {
    doomed.Owner().DestroyNow();
    throw Error("out of order");
  });
  Tap({0, 0});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of order")));
  ShowButton();
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, TheOverlapQuerySeesEnabledCollidersWhereTheyAreNow) {
  // B's centre lies at 3 + (-2 * 1) = 1, as the mirrored scale turns its offset round; without the
  // sign it would be at 5.
  Object& field = Make(R"({ "children": [
    { "name": "A", "CircleCollider": {} },
    { "name": "B", "at": [3, 0], "scale": [-2, 1], "CircleCollider": { "offset": [1, 0] } },
    { "name": "C", "at": [9, 0], "CircleCollider": {} },
    { "name": "D", "CircleCollider": {}, "active": false } ] })");
  const auto found = [](size_t room) {
    std::vector<CircleCollider*> buffer(room);
    // The query fills no more slots than the buffer has and returns how many it filled; resize
    // drops the rest. With room for 2 out of 3 hits the result is "AB".
    buffer.resize(OverlapCircle({-0.05f, 0}, 0.1f, buffer));
    std::string names;
    for (const CircleCollider* collider : buffer) names += collider->Owner().Name();
    return names;
  };

  EXPECT_EQ(found(10), "AB");
  // No frame runs in this test, so the query has to read positions, destruction and the enabled
  // state at the moment of the call.
  field.Child(2).SetLocalPosition(Vec2(0, 0));
  EXPECT_EQ(found(10), "ABC");
  EXPECT_EQ(found(2), "AB");
  field.Child(0).DestroyNow();
  // With A destroyed, child 0 is now B.
  field.Child(0).Get<CircleCollider>().SetEnabled(false);
  EXPECT_EQ(found(10), "C");
}

}  // namespace
}  // namespace kivo
