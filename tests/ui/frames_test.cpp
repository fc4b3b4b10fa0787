/*
 * Opens and closes popups on a small interface and checks the layers' order, events, focus and
 * clean-up. The fixture registers its own popup and panel classes, builds the whole tree from one
 * template and records the popup layer's events as text, such as "open a". Popup A has a
 * transition, so it is opened or gone only after some frames, while B completes both within the
 * call. The tests use that difference, stepping frames to stop A in mid-course or let it finish.
 */
#include "engine/draw/canvas_group.h"
#include "engine/motion/tween.h"
#include "engine/object/time.h"
#include "engine/widgets/button.h"
#include "screens/popups/properties/generic_popup_properties.h"
#include "support/engine_test.h"
#include "ui/framework/ui_control_module.h"
#include "ui/framework/ui_popup_queue_module.h"
#include "ui/framework/ui_shortcut.h"

namespace kivo {
namespace {

using testing::ElementsAre;

// Counts the calls that a popup gets, and can be told to fail as it appears.
struct Dialog : UIPopup<GenericPopupProperties> {
  void OnBeforeAppear() override {
    if (broken) throw Error("broken");
  }
  void OnBeforeDisappear() override { ++payouts; }
  void OnFocus() override { ++focused; }

  bool broken = false;
  int payouts = 0;
  int focused = 0;
};
struct PlainDialog final : Dialog {};
// The number only makes distinct types, so that the two bars can be registered as separate
// classes.
template <int>
struct Bar final : UIPanel<> {};

class FramesTest : public EngineTest {
 protected:
  FramesTest() {
    classes.AddAs<Dialog>("Dialog");
    classes.AddAs<PlainDialog>("PlainDialog");
    classes.AddAs<Bar<0>>("TopBar");
    classes.AddAs<Bar<1>>("ShopBar");
    // Dark starts switched off and transparent, and the popup layer brings it in behind a popup. B
    // asks for the shop panel in place of the base ones. A's text is bound to its title, so each
    // showing also connects and releases a binder.
    root = Make(R"({ "name": "UI", "UIManager": { "modules": ["."] },
      "UIControlModule": { "panelLayer": ".", "popupLayer": "." },
      "UIPanelLayer": { "priorities": [{ "transform": "Panels" }] },
      "UIPopupLayer": { "priorities": [{ "transform": "Popups" }], "background": "Dark" },
      "children": [
        { "name": "Panels", "children": [
          { "name": "Top", "CanvasGroup": {}, "TopBar": { "id": "top" } },
          { "name": "Shop", "CanvasGroup": {}, "ShopBar": { "id": "shop" } } ] },
        { "name": "Popups", "children": [
          { "name": "Dark", "active": false, "CanvasGroup": { "alpha": 0 }, "Button": {}, "UIDarkPopupBackground": { "button": "." } },
          { "name": "A", "use": "Prefabs/UI/Kit/Popup", "Dialog": { "id": "a" },
            "Text": {}, "UITextBinder": { "bindProperties": ["Properties.title"] } },
          { "name": "B", "CanvasGroup": {}, "PlainDialog": { "id": "b", "defaultProperties": {
            "panelData": { "type": "Override", "panels": [{ "id": "shop" }] } } } } ] } ] })");
    Record(UIPopupLayer::OnPopupOpen(), "open ");
    Record(UIPopupLayer::OnPopupOpened(), "opened ");
    Record(UIPopupLayer::OnPopupClose(), "close ");
  }

  void Record(UIPopupLayer::Event& event, std::string what) {
    event.Connect(*root, [this, what](const PopupEventArgs& e) { events.push_back(what + e.popupId); });
  }
  Object& Named(std::string_view name) { return *root->FindDescendant(name); }
  Dialog& A() { return Named("A").Get<Dialog>(); }
  static UIControlModule& Control() { return *UIManager::GetModule<UIControlModule>(); }

  static constexpr UIPopupShortcut<GenericPopupProperties> a{"a"}, b{"b"};
  Ref<Object> root;
  std::vector<std::string> events;
};

TEST_F(FramesTest, AModuleIsFoundOnlyUnderItsOwnClassAndAMissingOneIsNamedInFull) {
  EXPECT_TRUE(UIManager::GetModule<UIControlModule>());
  EXPECT_FALSE(UIManager::GetModule<UIModule>());
  EXPECT_FALSE(UIManager::GetModule<UIPopupQueueModule>());
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Module 'kivo::UIModule' not found", "Module 'kivo::UIPopupQueueModule' not found"));
}

// The time scale is 0 throughout, so the transition can end within the 60 frames only if it runs
// on unscaled time.
TEST_F(FramesTest, APopupComesAndGoesInRealTimeAndTakesNoTouchesMeanwhile) {
  Time::SetScale(0);
  a.Show([](GenericPopupProperties& p) { p.title = "Hello"; });
  EXPECT_EQ(A().Properties().title, "Hello");
  EXPECT_FALSE(Named("A").Get<CanvasGroup>().IsInteractable());
  Frames(60);
  EXPECT_TRUE(Named("A").Get<CanvasGroup>().IsInteractable());
  EXPECT_EQ(Named("Dark").Get<CanvasGroup>().Alpha(), 1);

  // Showing an open popup again sends another "open" but no second "opened", as the list at the
  // end shows.
  a.Show();
  EXPECT_EQ(A().Properties().title, "") << "each showing starts from the defaults";
  a.Hide();
  // A popup that is hidden counts as active until its transition has ended.
  EXPECT_TRUE(Control().PopupLayer().HasActivePopup());
  Frames(60);
  EXPECT_FALSE(Named("A").IsActive() || Named("Dark").IsActive() || Control().PopupLayer().HasActivePopup());
  EXPECT_THAT(events, ElementsAre("open a", "opened a", "open a", "close a"));
}

// Its pictures are rasterised for the size it springs to, not for each size on the way; at rest the scale stands.
TEST_F(FramesTest, APopupSpringsInTowardsItsFullSizeAndShrinksAwayFromIt) {
  a.Show();
  Frames(2);
  EXPECT_LT(Named("A").LocalScale().x, 1);
  // While the scale moves this is the scale it springs to, and 0 once it stands. On the way out it
  // is 1 again, so shrinking does not ask for smaller pictures.
  EXPECT_EQ(Named("A").RestingScale(), 1);
  Frames(60);
  EXPECT_EQ(Named("A").LocalScale().x, 1);
  EXPECT_EQ(Named("A").RestingScale(), 0);
  a.Hide();
  Frames(2);
  EXPECT_EQ(Named("A").RestingScale(), 1);
}

// Both popups are shown without a frame between them, so A never reports "opened". B does so
// before its "open", since it finishes appearing inside the call to Show.
TEST_F(FramesTest, TheStackDecidesBackgroundFocusAndPanels) {
  Control().SetBasePanels({{"top", {}}}, true);
  a.Show();
  b.Show();
  // The background moves to just below the topmost popup, and so covers A.
  EXPECT_THAT(Named("Popups").Children(), ElementsAre(&Named("A"), &Named("Dark"), &Named("B")));
  EXPECT_TRUE(!Named("Top").IsActive() && Named("Shop").IsActive());

  // A tap on the background closes the topmost popup only. The background then returns to below A,
  // and the base panel replaces the one that B asked for.
  Named("Dark").Get<Button>().Click();
  EXPECT_THAT(events, ElementsAre("open a", "opened b", "open b", "close b"));
  EXPECT_EQ(Named("Dark").SiblingIndex() + 1, Named("A").SiblingIndex());
  EXPECT_TRUE(Named("Top").IsActive() && !Named("Shop").IsActive());
  EXPECT_EQ(A().focused, 1);
}

// Close starts the disappearance; the tap and HideAllPopups both come before the next frame and
// must not run OnBeforeDisappear again.
TEST_F(FramesTest, ClosingAgainWhileItDisappearsPaysOutOnce) {
  a.Show();
  Play(1);
  A().Close();
  Named("Dark").Get<Button>().Click();
  Control().HideAllPopups();
  Play(1);
  EXPECT_EQ(A().payouts, 1);
  EXPECT_THAT(events, ElementsAre("open a", "opened a", "close a"));
}

// Two frames into its disappearance the popup is shown again: no "close" is ever sent, and
// "opened" comes once, for the second showing.
TEST_F(FramesTest, ShowingTurnsADisappearingPopupRound) {
  a.Show();
  a.Hide();
  Frames(2);
  a.Show();
  Play(1);
  EXPECT_TRUE(Named("A").IsActive());
  EXPECT_THAT(events, ElementsAre("open a", "open a", "opened a"));
}

TEST_F(FramesTest, NoPopupIsLeftOnTheStackUnseen) {
  a.Show();
  a.Hide();
  // Being switched off cuts the transition short, so the popup must leave the stack without
  // waiting for its end.
  Named("A").SetActive(false);
  EXPECT_FALSE(Control().PopupLayer().HasActivePopup()) << "switched off in mid-transition";

  A().broken = true;
  // The exception reaches the caller, and the popup is taken off the stack all the same.
  EXPECT_THROW(a.Show(), Error);
  EXPECT_FALSE(Control().PopupLayer().HasActivePopup()) << "failed to appear";
}

// "a" opens as it is pushed, and B waits until it has gone. The unknown id in between neither
// blocks the queue nor logs an error, which the fixture would report.
TEST_F(FramesTest, TheQueueShowsOneAtATimeAndSkipsUnknownIds) {
  PopupQueue queue;
  for (const char* const id : {"a", "nobody", "b"}) queue.Push(id);
  a.Hide();
  EXPECT_FALSE(Named("B").IsActive());
  Play(1);
  EXPECT_TRUE(Named("B").IsActive());
}

TEST_F(FramesTest, AHundredOpeningsLeaveNothingBehind) {
  // Counts the components below the root, inactive ones too, and the root objects, so that
  // something left outside the interface shows as well.
  const auto objects = [&] {
    return root->FindAllInChildren<Component>(Include::Inactive).size() + Object::Roots().size();
  };
  const size_t before = objects();
  // The two remainders give a different pair in each of the hundred rounds, so popups are turned
  // round at many stages: round 25 shows for 5 frames and hides for 12, and round 0 has no frame
  // at all.
  for (int i = 0; i < 100; ++i) {
    a.Show();
    Frames(i % 20);
    a.Hide();
    Frames(i % 13);
  }
  // The last round hides for only 8 frames, so its transition is given time to end before anything
  // is counted.
  Play(1);
  EXPECT_EQ(objects(), before);
  EXPECT_EQ(A().PropertyChanged.Count(), 0u);
  // The one listener left is the background's own; a count that rose with the openings would mean
  // that each had added another.
  EXPECT_EQ(Named("Dark").Get<Button>().clicked.Count(), 1u);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_FALSE(Control().PopupLayer().HasActivePopup());
}

}  // namespace
}  // namespace kivo
