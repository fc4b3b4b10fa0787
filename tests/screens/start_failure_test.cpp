// The screen that says why the game could not start: its message, however long, keeps the size of the popups' text.
#include "engine/object/object.h"
#include "engine/object/rect_transform.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

class StartFailureTest : public EngineTest {
 protected:
  // The font size that the message is drawn at, in canvas units.
  float DrawnSize() const { return message.CharacterBox(0).Size().y / (Font::kAscent + Font::kDescent); }

  // Whether all of the message's lines lie on the window, above its button.
  bool OnTheWindow() const {
    const Rect lines = message.LineBounds().value();
    const Rect window = screen.FindDescendant("Window")->Rectangle().WorldRect();
    const float button = screen.FindDescendant("Quit")->Rectangle().WorldRect().max.y;
    const Vec2 low = message.Owner().ToWorld(lines.min), high = message.Owner().ToWorld(lines.max);
    return window.Contains(low) && window.Contains(high) && low.y > button;
  }

  Object& screen = Make(R"({ "use": "Prefabs/UI/StartFailure" })");
  Text& message = screen.FindDescendant("Message")->Get<Text>();
};

TEST_F(StartFailureTest, ALongPathAndTheTablesWrapAtThePopupsTextSize) {
  std::string path = "/home/player/games";
  while (path.size() < 150) path += "/farms";
  message.SetText(
      fmt::format("The game could not start. The file {}/gameDB is not a save of this game: it holds the tables or "
                  "indexes \"orders\", \"customers\", \"invoices\", \"products\" and no \"DatabaseItem\". It was left "
                  "as it is; is the data folder the right one?",
                  path));
  Frames(2);
  EXPECT_NEAR(DrawnSize(), message.FontSize(), 0.01);
  EXPECT_TRUE(OnTheWindow());

  // Only once the window is as tall as the screen allows does the text shrink, and not below the look's smallest.
  std::string longer = message.GetText();
  while (longer.size() < 1600) longer += " And more words to read.";
  message.SetText(longer);
  Frames(2);
  EXPECT_LT(DrawnSize(), message.FontSize());
  EXPECT_GE(DrawnSize(), 30);
  EXPECT_TRUE(OnTheWindow());
}

}  // namespace
}  // namespace kivo
