/*
 * Works the console's view with keys, taps and typed text, and judges it by the texts on the
 * screen. The fixture's constructor opens the console with Tab once the tools have started, so
 * each test begins with it shown and a further Tab closes it.
 */
#include <set>

#include "devtools/console/auto_complete_layout_view.h"
#include "devtools/developer_tools_test.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class ConsoleViewTest : public DeveloperToolsTest {
 protected:
  ConsoleViewTest() { Press(Key::Tab); }

  static std::string Line() { return TextsIn("InputText").at(0); }
};

TEST_F(ConsoleViewTest, TogglesOnItsKeyAndOnThreeQuickTapsInRealTime) {
  EXPECT_TRUE(IsShown("KivoConsole"));
  Press(Key::Tab);
  Time::SetScale(0);
  // The 0.6 s pause after the second tap breaks the series, so it is taps three to five that open
  // the console. Game time stands still at scale 0, so the pauses count only in real time.
  for (const float pause : {0.4f, 0.6f, 0.4f, 0.4f, 0.f}) {
    EXPECT_FALSE(IsShown("KivoConsole"));
    Tap(Find("KivoConsoleTrigger").Child(0));
    Play(pause);
  }
  EXPECT_TRUE(IsShown("KivoConsole"));
}

TEST_F(ConsoleViewTest, CompletesRunsAndRecallsALineByKeyboard) {
  Press(Key::UpArrow);
  EXPECT_FALSE(IsShown("Completions")) << "there is no history yet";
  Type("hel");
  Press(Key::UpArrow);
  // Enter takes the selected candidate and leaves a blank for the argument; it does not run the
  // line yet.
  Press(Key::Enter);
  EXPECT_EQ(Line(), "help ");

  Type("clear");
  EXPECT_THAT(TextsIn("Completions"), ElementsAre("clear", "clear_history"));
  // Once the name is complete the list closes, and Enter then runs the line instead of choosing
  // from the list.
  Type("_history");
  EXPECT_FALSE(IsShown("Completions"));
  Press(Key::Enter);
  EXPECT_THAT(TextsIn("Log"), ElementsAre(EndsWith("Usage: clear_history \n")));
  EXPECT_EQ(Line(), "");

  Press(Key::UpArrow);
  Press(Key::Enter);
  EXPECT_EQ(Line(), "help clear_history");
}

TEST_F(ConsoleViewTest, ALineFromTheHistoryReplacesWhatWasTyped) {
  KivoConsole::Instance().Execute("help clear");
  // The half-typed text must be replaced, not added to.
  Type("xyz");
  Tap(Find("Keys/History"));
  Tap(Find("Completions").Child(0));
  EXPECT_EQ(Line(), "help clear");
}

TEST_F(ConsoleViewTest, PagesThroughCandidates) {
  // Candidates are listed from the bottom up, so "0" comes last. The nine fill three pages, 0 to
  // 3, 4 to 7 and 8, with "..." wherever another page follows or precedes.
  Find("Completions").Get<AutoCompleteLayoutView>().SetElements({"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 0);
  EXPECT_THAT(TextsIn("Completions"), ElementsAre("...", "3", "2", "1", "0"));
  Press(Key::UpArrow, 5);
  Press(Key::Enter);
  EXPECT_THAT(TextsIn("Completions"), ElementsAre("...", "7", "6", "5", "4", "..."));
  Press(Key::UpArrow, 5);
  Press(Key::Enter);
  EXPECT_THAT(TextsIn("Completions"), ElementsAre("8", "..."));
  // After a page turn the selection rests on the "..." that leads back. Enter therefore returns to
  // the middle page, with its upper "..." selected, and one step down is "7".
  Press(Key::Enter);
  Press(Key::DownArrow);
  Press(Key::Enter);
  EXPECT_EQ(Line(), "7");
}

TEST_F(ConsoleViewTest, QuickAccessLeadsToTheDebugPanelAndBack) {
  Tap(Find("Keys/Quick"));
  Tap(Find("Categories").Child(1));
  EXPECT_THAT(TextsIn("Methods"), Contains("Fill the farm"));
  Tap(Find("Categories").Child(0));
  Tap(*Find("Methods").FindAllInChildren<Text>().at(0)->Owner().Parent());
  EXPECT_FALSE(IsShown("KivoConsole"));

  Tap(Find("Options/OpenDebugTools"));
  Tap(Find("QuickAccess/Back"));
  // Typing after the way back shows that the console takes input again.
  Type("clear");
  EXPECT_EQ(Line(), "clear");
}

TEST_F(ConsoleViewTest, TheCommandListShowsItsColumnsLinedUp) {
  KivoConsole::Instance().Execute("cmdlist");
  const Text& log = Find("Log/Content").Get<Text>();
  const std::string shown = log.PlainText();
  std::set<float> columns;
  for (size_t start = 0, end = 0; start < shown.size(); start = end + 1) {
    // The last line may lack a line break; find then gives npos, which min cuts to the length of
    // the text.
    end = std::min(shown.find('\n', start), shown.size());
    const size_t colon = shown.find(" : ", start);
    // The search may run on into a later line, so a colon counts only before this line's end. Its
    // measured position is compared, rounded to absorb small fractions, because equal character
    // counts need not give equal widths.
    if (colon < end) columns.insert(std::round(log.CharacterBox(static_cast<int>(colon)).min.x));
  }
  EXPECT_EQ(columns.size(), 1) << shown;
}

}  // namespace
}  // namespace kivo
