/*
 * Checks how the tutorial's overlay lifts a highlighted object and how the input blocker counts
 * its requests. Both modules live in one small object tree built by the fixture, where
 * highlighters are found by id and the shade and cover show the state. Adding a highlight gives
 * the object a canvas and turns the shade on; removing the last one undoes both.
 */
#include "screens/tutorial/highlight_module.h"

#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "screens/tutorial/input_blocker_ui_module.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

class HighlightModuleTest : public EngineTest {
 protected:
  // Runs after the members below are set, so the tree exists by then. Those members look objects
  // up in root, which therefore has to be declared before them.
  HighlightModuleTest() { module.Initialize(); }

  Object& root = Make(R"({ "children": [
    { "name": "Overlay", "HighlightModule": { "canvas": "..", "parent": "Shade", "dark": "Dark", "image": "Dark" },
      "children": [{ "name": "Shade", "children": [{ "name": "Dark", "active": false, "Image": { "sprite": "Kit#White" } }] }] },
    { "name": "Button", "UIHighlighter": { "id": "go" } },
    { "name": "Twin", "UIHighlighter": { "id": "go" } },
    { "name": "Blocker", "InputBlockerUIModule": { "inputBlocker": "Cover" }, "children": [{ "name": "Cover", "active": false }] }
  ] })");
  HighlightModule& module = root.FindDescendant("Overlay")->Get<HighlightModule>();
  Object& shade = *root.FindDescendant("Shade");
  Object& button = *root.FindDescendant("Button");
};

TEST_F(HighlightModuleTest, AHighlightLiftsTheFirstOfItsIdOnceAndTheOverlayLastsWhileOneIsOn) {
  module.AddHighlight("go", /*raycast=*/true, /*darken=*/true);
  // Asking twice for the same id does not stack: the single RemoveHighlight below takes the canvas
  // away and hides the shade.
  module.AddHighlight("go", /*raycast=*/false, /*darken=*/true);
  EXPECT_TRUE(shade.IsActive());
  EXPECT_TRUE(root.FindDescendant("Dark")->IsActive());
  EXPECT_NE(button.Find<Canvas>(), nullptr);
  EXPECT_EQ(button.Find<Raycaster>(), nullptr);
  EXPECT_EQ(root.FindDescendant("Twin")->Find<Canvas>(), nullptr);

  // No highlighter has this id. If it counted as a highlight, the shade would stay on after "go"
  // is removed.
  module.AddHighlight("unknown", true, true);
  module.RemoveHighlight("go");
  EXPECT_EQ(button.Find<Canvas>(), nullptr);
  EXPECT_FALSE(shade.IsActive());
}

TEST_F(HighlightModuleTest, TheBlockerCountsItsRequestsEvenBelowNothing) {
  InputBlockerUIModule& blocker = root.FindDescendant("Blocker")->Get<InputBlockerUIModule>();
  Object& cover = *root.FindDescendant("Cover");
  blocker.SetInputBlocked(true);
  blocker.SetInputBlocked(true);
  blocker.SetInputBlocked(false);
  EXPECT_TRUE(cover.IsActive());
  blocker.SetInputBlocked(false);
  blocker.SetInputBlocked(false);
  EXPECT_FALSE(cover.IsActive());
  // The count runs 1, 2, 1 with the cover shown, then 0 and -1 with it hidden. This request only
  // brings it back to 0, so the cover stays hidden.
  blocker.SetInputBlocked(true);
  EXPECT_FALSE(cover.IsActive());
}

}  // namespace
}  // namespace kivo
