/*
 * Checks where layout groups put their children and when they do so. Scenes are built from JSON,
 * and places are compared in canvas units from the centre, with y upwards. A change to a text, an
 * element or the set of children is taken up in the next frame, while a child moved by hand stays
 * there until something else causes a rebuild.
 */
#include "engine/text/text.h"
#include "engine/widgets/layout_group.h"
#include "support/interface_test.h"

namespace kivo {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, PlacesChildren) {
  // Holds JSON for the group's layout and its second child, and the expected centres of the first
  // and last. With a spacing of 10 the row is 3 * 100 + 2 * 10 = 320 wide, so the first centre is
  // at -160 + 50 = -110. With a flexible middle child the outer two go to the edges, at -300 + 50
  // = -250.
  struct Case {
    std::string layout, secondChild;
    Vec2 first, last;
  };
  // Three children of 100 x 100 in 600 x 400.
  const Case cases[] = {
      {R"("HorizontalLayout": { "spacing": 10 })", "{}", {-110, 0}, {110, 0}},
      {R"("HorizontalLayout": { "align": "top-left", "padding": [20, 30] })", "{}", {-230, 120}, {-30, 120}},
      {R"("HorizontalLayout": { "reverse": true })", R"({ "active": false })", {50, 0}, {-50, 0}},
      {R"("HorizontalLayout": {})", R"({ "LayoutElement": { "ignore": true } })", {-50, 0}, {50, 0}},
      {R"("HorizontalLayout": {})", R"({ "LayoutElement": { "preferredWidth": 20 } })", {-60, 0}, {60, 0}},
      {R"("HorizontalLayout": {})", R"({ "LayoutElement": { "flexible": 1 } })", {-250, 0}, {250, 0}},
      {R"("VerticalLayout": { "align": "bottom-right" })", R"({ "pivot": "top" })", {250, 50}, {250, -150}},
      {R"("GridLayout": { "cellSize": [250, 50], "spacing": [10, 20] })", "{}", {-130, 35}, {-130, -35}},
      {R"("GridLayout": { "columns": 2, "alignLastRow": true })", "{}", {-50, 50}, {0, -50}},
  };
  for (const auto& [layout, secondChild, first, last] : cases) {
    Object& group = Show(
        fmt::format(R"({{ "size": [600, 400], {}, "children": [{{ "name": "First" }}, {}, {{ "name": "Last" }}] }})",
                    layout, secondChild));
    EXPECT_THAT(PlaceOf("First"), IsAt(first.x, first.y)) << layout << secondChild;
    EXPECT_THAT(PlaceOf("Last"), IsAt(last.x, last.y)) << layout << secondChild;
    // Must be gone at once, or the next case would find two objects named "First".
    group.DestroyNow();
  }
}

TEST_F(LayoutTest, ALongerTextGrowsNestedFittersInTheSameFrame) {
  RectTransform& page = Show(R"({ "size": [400, 0], "VerticalLayout": { "stretch": true, "padding": 10 },
    "SizeFitter": { "height": true }, "children": [
      { "VerticalLayout": { "stretch": true }, "SizeFitter": { "height": true }, "children": [
        { "name": "Words", "Text": { "text": "Hello" }, "SizeFitter": { "height": true } } ] },
      { "name": "Footer" } ] })")
                            .Rectangle();
  const RectTransform& words = Named("Words").Rectangle();
  const float oneLine = words.Size().y;
  Named("Words").Get<Text>().SetText("Far too many words to stand on a single line of this page");
  // A single frame has to carry the new height from the text through the inner group to the page.
  Frames();
  EXPECT_GT(words.Size().y, 2 * oneLine);
  // 120 is the footer's 100 and the padding of 10 above and below. The footer's centre is then 10
  // + 50 = 60 above the page's lower edge.
  EXPECT_THAT(page.Size(), IsAt(400, words.Size().y + 120));
  EXPECT_THAT(PlaceOf("Footer"), IsAt(0, 60 - page.Size().y / 2));
}

TEST_F(LayoutTest, RebuildsOnlyAfterAChangeOrOnRequest) {
  Object& row =
      Show(R"({ "HorizontalLayout": {}, "children": [{ "name": "A" }, { "name": "B", "LayoutElement": {} }] })");
  // A position set by hand does not count as a change, so the layout leaves it alone until
  // RebuildNow puts A back at -100 + 50 = -50.
  Named("A").Rectangle().SetAnchoredPosition({0, 0});
  Frames(3);
  EXPECT_THAT(Named("A").Rectangle().AnchoredPosition(), IsAt(0, 0));
  Layout::RebuildNow(row);
  EXPECT_THAT(PlaceOf("A"), IsAt(-50, 0));

  // The row becomes 100 + 300 = 400 wide, which moves A to -200 + 50 = -150.
  Named("B").Get<LayoutElement>().SetPreferred({300, -1});
  Frames();
  EXPECT_THAT(PlaceOf("A"), IsAt(-150, 0));

  // An inactive row is not laid out, so A keeps its place although B is gone. Activation makes up
  // for it and centres A alone.
  row.SetActive(false);
  Named("B").DestroyNow();
  Frames();
  EXPECT_THAT(PlaceOf("A"), IsAt(-150, 0));
  row.SetActive(true);
  Frames();
  EXPECT_THAT(PlaceOf("A"), IsAt(0, 0));
}

}  // namespace
}  // namespace kivo
