/*
 * Puts whole screens of the interface kit together and uses them as a player would, by taps and
 * swipes at the places where named objects stand. The first test scrolls a list, buys and closes
 * the screen, and the second checks how a scroll grid divides a window.
 */
#include "engine/draw/renderer.h"
#include "engine/widgets/button.h"
#include "support/interface_test.h"

namespace kivo {
namespace {

using ShowcaseTest = InterfaceTest;

// Set KIVO_SHOWCASE to the path of a PNG to look at the kit.
TEST_F(ShowcaseTest, TheKitMakesAWorkingScreen) {
  // The scenes lie with the tests, so they are written as assets before "use" can find them.
  for (const char* file : {"Showcase.json", "ShowcaseRow.json"})
    WriteAsset(file, *ReadFile(TestsFolder() / "engine/scenes" / file));
  Show(R"({ "use": "Showcase" })");
  Play(0.5f);
  const char* const picture = std::getenv("KIVO_SHOWCASE");
  SaveScreenshot(picture ? picture : folder.Path() / "showcase.png");

  int bought = 0;
  Named("Grapes/Buy").Get<Button>().clicked.Connect(canvas, [&] { ++bought; });
  Tap(PlaceOf("Grapes/Buy"));
  EXPECT_EQ(bought, 0) << "it is scrolled out of view";
  Swipe(PlaceOf("Carrot"), PlaceOf("Wheat"), 6);
  // Lets the scrolling come to rest, so that PlaceOf gives the place the button still has when the
  // tap lands.
  Play(2);
  Tap(PlaceOf("Grapes/Buy"));
  EXPECT_EQ(bought, 1);

  EXPECT_TRUE(IsOverInterface(Pixel({0, 0})));
  Tap(PlaceOf("Close"));
  EXPECT_FALSE(IsOverInterface(Pixel({0, 0})));
}

TEST_F(ShowcaseTest, AScrollGridFitsThreeCardsToARowOfAWindow) {
  Show(R"({ "use": "Prefabs/UI/Kit/Window", "set": { "Content": { "children": [
    { "use": "Prefabs/UI/Kit/ScrollGrid", "set": { "Items": { "children": [
      { "name": "A" }, { "name": "B" }, { "name": "C" }, { "name": "D" } ] } } } ] } } })");
  // C mirrors A across the centre at the same height, so three cards fill a row, and D begins the
  // next one 314 lower.
  EXPECT_THAT(PlaceOf("C"), IsAt(-PlaceOf("A").x, PlaceOf("A").y));
  EXPECT_THAT(PlaceOf("D"), IsAt(PlaceOf("A").x, PlaceOf("A").y - 314));
}

}  // namespace
}  // namespace kivo
