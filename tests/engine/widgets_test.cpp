/*
 * Drives scroll views, recycled lists, page views, toggles, sliders, input fields and keyboard
 * focus through simulated fingers, wheel and keys. A test shows a widget from JSON, feeds it
 * input, lets time pass where motion has to settle, and then compares positions, sizes or active
 * states. Several tests also disable the widget or set it from code, to separate what input may do
 * from what callers may do.
 */
#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/recycled_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/interface_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;

class WidgetTest : public InterfaceTest {
 protected:
  // 1000 high, over a button that is 3000 high.
  ScrollView& ShowScrollView(std::string_view fields = "") {
    // The fields follow the content member, so they have to begin with a comma. The content can
    // travel 3000 - 1000 = 2000 units.
    return Show(fmt::format(R"({{ "size": [800, 1000], "ScrollView": {{ "content": "Items" {} }}, "children": [
      {{ "name": "Items", "anchor": "fill-top", "pivot": "top", "size": [0, 3000], "Image": {{}}, "Button": {{ "squash": false }} }} ] }})",
                            fields))
        .Get<ScrollView>();
  }

  // Runs from 0 at the top to 2000 at the end, and turns negative when the content is pulled down
  // past its start.
  float Scrolled() const { return Named("Items").Rectangle().AnchoredPosition().y; }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      input.KeyDown(key);
      input.KeyUp(key);
    }
    Frames();
  }
};

TEST_F(WidgetTest, ADragScrollsAndCancelsThePressUnderIt) {
  ScrollView& view = ShowScrollView();
  int clicks = 0;
  Named("Items").Get<Button>().clicked.Connect(view, [&] { ++clicks; });
  Swipe({0, -250}, {0, 250}, 10, 40);
  Play(1);
  // The swipe moves 500 of 2000 units, and 1 is the top, so the position is 1 - 0.25 = 0.75.
  EXPECT_NEAR(view.NormalizedPosition().y, 0.75, 0.001);
  EXPECT_EQ(clicks, 0);
  Swipe({0, 0}, {0, 10}, 2);
  EXPECT_EQ(clicks, 1) << "a trembling finger still taps";

  // Disabling shuts out the finger, so the content stays at 500, but a position set from code
  // still applies.
  view.SetEnabled(false);
  Swipe({0, -250}, {0, 250}, 10);
  EXPECT_NEAR(Scrolled(), 500, 0.1);
  view.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Scrolled(), 2000, 0.1);
}

TEST_F(WidgetTest, AFlickCoastsAndTheEndsSpringBackOrHold) {
  ScrollView& view = ShowScrollView();
  Swipe({0, 0}, {0, 200}, 10);
  Play(3);
  EXPECT_GT(Scrolled(), 400);

  view.SetVerticalNormalizedPosition(1);
  Swipe({0, 0}, {0, -400}, 5, 20);
  // The finger pulls 400 past the start, but the content gives way by less than that and returns
  // to 0 afterwards.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  Play(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  for (int notch = 0; notch < 30; ++notch) input.Wheel(Pixel({0, 0}), -1);
  Play(1.5f);
  EXPECT_NEAR(Scrolled(), 2000, 0.01);

  // Items is looked up by name, so the first view has to go before the second is shown.
  view.Owner().DestroyNow();
  ShowScrollView(R"(, "elastic": false)");
  Swipe({0, 0}, {0, -400}, 5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

struct Numbers : Tracked, IRecycledListSource {
  int GetCellCount() const override { return count; }
  // Naming a cell after its index lets the test find it by number, even after the cell was reused.
  void SetCell(Object& cell, int index) override { cell.SetName(std::to_string(index)); }
  int count = 1000;
};

TEST_F(WidgetTest, ARecycledListMakesOnlyTheCellsInView) {
  RecycledList& list = Show(R"({ "use": "Prefabs/UI/Kit/RecycledList", "anchor": "center", "size": [800, 1000],
    "with": { "cell": { "size": [10, 280] }, "spacing": 20, "padding": 0 }, "set": { "Viewport": { "margin": 0 } } })")
                           .Get<RecycledList>();
  Numbers numbers;
  list.Initialize(numbers);
  // A cell takes 280 + 20 = 300 units and the view's top is at 500, so the first centre is 500 -
  // 140 = 360. Cell 505 then lies at 360 - 1500 = -1140, and the swipe of 600 lifts it to -540.
  list.JumpToCell(500);
  EXPECT_THAT(PlaceOf("500"), IsAt(0, 360));
  Swipe({0, -300}, {0, 300}, 10, 40);
  EXPECT_NEAR(PlaceOf("505").y, -540, 0.5);
  // An index past the end stops at the last cell, whose lower edge meets the view's at -500, so
  // its centre is at -360.
  list.JumpToCell(5000);
  EXPECT_NEAR(PlaceOf("999").y, -360, 0.5);
  // At 300 units a cell, a view of 1000 touches no more than five cells at once.
  EXPECT_LE(list.Content().Owner().Children().size(), 5u);

  numbers.count = 2;
  list.ReloadData();
  EXPECT_EQ(list.Cells().size(), 2u);
  EXPECT_THAT(PlaceOf("0"), IsAt(0, 360));
}

TEST_F(WidgetTest, APageViewEndsOnAPageAndLeavesUprightDragsToItsLists) {
  PageView& pages = Show(R"({ "anchor": "fill", "Image": {}, "PageView": { "content": "Pages" }, "children": [
    { "name": "Pages", "children": [{ "name": "One" }, { "name": "Two" }, { "name": "Three" }] } ] })")
                        .Get<PageView>();
  ShowScrollView().Owner().SetParent(&Named("One"));
  std::vector<int> changes;
  pages.pageChanged.Connect(pages, [&](int page) { changes.push_back(page); });

  Swipe({0, 0}, {-30, 300}, 10, 40);
  EXPECT_NEAR(Scrolled(), 300, 1);
  // This drag and the next cover the same 300 units. The slow one falls back to the first page,
  // the quick one turns to the second.
  Swipe({200, 0}, {-100, 0}, 10, 40);
  Play(1.5f);
  EXPECT_THAT(PlaceOf("One"), IsAt(0, 0));
  Swipe({200, 0}, {-100, 0}, 4);
  Play(1.5f);
  EXPECT_THAT(PlaceOf("Two"), IsAt(0, 0));

  pages.SetEnabled(false);
  // The page number is held to the last page, index 2, and without any Play the page is there at
  // once, even while the finger is shut out.
  pages.ChangePage(7);
  EXPECT_THAT(PlaceOf("Three"), IsAt(0, 0));
  EXPECT_THAT(changes, ElementsAre(1, 2));
}

TEST_F(WidgetTest, ATogglePassesItsStateToItsActions) {
  Show(R"({ "name": "Lamp", "active": false })");
  Toggle& toggle =
      Show(R"({ "use": "Prefabs/UI/Kit/Toggle", "with": { "onChange": { "target": "Lamp", "action": "SetActive" } } })")
          .Get<Toggle>();
  Tap({0, 0});
  EXPECT_TRUE(Named("Lamp").IsActive() && Named("On").IsActive() && !Named("Off").IsActive());
  // Lamp stays on: a state set from code changes the toggle's look but does not run its actions.
  toggle.SetOn(false);
  EXPECT_TRUE(Named("Lamp").IsActive() && Named("Off").IsActive());
}

TEST_F(WidgetTest, ASliderFollowsItsValueAndTheFinger) {
  Slider& slider = Show(R"({ "size": [400, 100], "Image": {}, "children": [{ "name": "Fill" }],
    "Slider": { "fill": "Fill", "value": 2, "interactable": true } })")
                       .Get<Slider>();
  // The value 2 is held to 1, which fills the whole 400. The finger's last position then gives
  // (-100 + 200) / 400 = 0.25, a fill of 100.
  EXPECT_THAT(Named("Fill").Rectangle().Size(), IsAt(400, 100));
  Swipe({100, 0}, {-100, 0}, 4);
  EXPECT_THAT(Named("Fill").Rectangle().Size(), IsAt(100, 100));
  slider.SetValue(std::nanf(""));
  EXPECT_FALSE(Named("Fill").IsActive());
}

TEST_F(WidgetTest, AnInputFieldEditsWholeCharactersWhileItHasTheFocus) {
  InputField& field = Show(R"({ "use": "Prefabs/UI/Kit/InputField" })").Get<InputField>();
  std::string submitted;
  // Clears the field before reading the argument, so the submitted text has to survive a change
  // made inside the callback.
  field.submitted.Connect(field, [&](const std::string& text) {
    field.SetText("");
    submitted = text;
  });
  input.Type("lost");
  Tap({0, 0});
  // The newline is dropped, which leaves <b>éüx. The keys then remove the ü, step over the é and
  // delete nothing but it: Left, Backspace gives <b>é|x, and Left, Delete gives <b>|x.
  input.Type("<b>é\nüx");
  Press({Key::LeftArrow, Key::Backspace, Key::LeftArrow, Key::Delete});
  input.Type("ß");
  // Backspace at the start and Delete at the end change nothing, so Enter submits what was there.
  Press({Key::Home, Key::Backspace, Key::End, Key::Delete, Key::Enter});
  EXPECT_EQ(submitted, "<b>ßx");

  input.Type(std::string(80, 'w'));
  Frames();
  EXPECT_NEAR(PlaceOf("Caret").x, 270, 10) << "a long line slides to keep the caret in view";
  Tap({0, 500});
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetTest, ArrowsAndEnterWorkAListOfButtons) {
  Show(R"({ "children": [{ "name": "A", "Button": {} }, { "Button": {}, "active": false },
    { "name": "B", "Button": { "onClick": { "action": "SetActive", "argument": false } } }] })");
  Singleton<KeyboardFocus>().Select(&Named("A"));
  // The keys end on B, whose action has no target and so hides B itself; a hidden object cannot
  // keep the focus.
  Press({Key::UpArrow, Key::DownArrow, Key::DownArrow, Key::Enter});
  EXPECT_FALSE(Named("B").IsActive());
  EXPECT_EQ(Singleton<KeyboardFocus>().Selected(), nullptr);
}

}  // namespace
}  // namespace kivo
