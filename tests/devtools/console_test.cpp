/*
 * Tests the console without its view, from splitting a line into tokens and converting arguments
 * up to running, completing and remembering whole lines. ConsoleTest binds a few commands that
 * write to its own wallet and timescale, so a test can check the returned text and also whether a
 * refused line changed anything. Preferences and the log stream belong to the fixture's AppScope
 * and not to a console, which lets history pass from one console to the next.
 */
#include <gmock/gmock.h>

#include "core/date_time.h"
#include "core/log.h"
#include "core/singleton.h"
#include "devtools/console/kivo_console.h"
#include "devtools/console/statement.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

TEST(Statement, SplitsAtWhiteSpaceOutsideQuotes) {
  // An empty pair of quotes is an argument of its own. A quote that is never closed does not
  // swallow the rest of the line: it is dropped and the words split as usual. A closing quote ends
  // its token even without a blank after it, so "a b"c gives two arguments, while a quote inside a
  // word, as in d"e, stays.
  const std::pair<std::string, Texts> cases[] = {
      {"  go \t a  b ", {"a", "b"}},
      {R"("go" "two words" x)", {"two words", "x"}},
      {R"(go "" ""a b")", {"", "a", "b"}},
      {R"(go "never closed)", {"never", "closed"}},
      {R"(go "a b"c d"e)", {"a b", "c", "d\"e"}},
  };
  for (const auto& [line, arguments] : cases) {
    EXPECT_EQ(Statement(line).Instruction(), "go") << line;
    EXPECT_EQ(Statement(line).Arguments(), arguments) << line;
  }
}

TEST(Statement, FindsAndReplacesTokensByCharacterPosition) {
  // Positions count characters and not bytes: ü and ß take two bytes each in UTF-8, yet é is found
  // at 6. The text is ten characters long and ends in a blank, so its last token is an empty one
  // that starts at 10.
  Statement statement("grüße é x ", true);
  EXPECT_EQ(statement.GetTokenAt(6)->text, "é");
  EXPECT_EQ(statement.GetTokenAt(5)->startIndex, 10) << "a blank belongs to the last token";
  statement.ReplaceToken(1, "b");
  // Token 3 is that empty last token. A replacement with a blank in it is quoted, and replacing
  // the last token adds a blank so that typing can go on.
  statement.ReplaceToken(3, "c d");
  EXPECT_EQ(statement.Text(), "grüße b x \"c d\" ");
  EXPECT_EQ(Statement(" ").GetTokenAt(0), nullptr);
}

TEST(ConsoleArguments, AcceptOnlyWholeWellFormedValues) {
  // Blanks around a value are ignored. Commas may group thousands for a double but not for an int,
  // and not after the decimal point. 2147483648 is one more than an int holds, and 1e39 is beyond
  // the range of float. Names of log types combine as flags and must match in case, whereas a bool
  // may be written in either case.
  const struct {
    ArgumentType type;
    std::vector<std::pair<std::string, double>> good;
    Texts bad;
  } cases[] = {
      {ArgumentTypeOf<int>(), {{" +7 ", 7}, {"-2147483648", -2147483648.}}, {"2147483648", "1.0", "1,500", "0x1", ""}},
      {ArgumentTypeOf<double>(), {{"-1,500.5", -1500.5}, {"2e3", 2000}}, {"nan", "inf", "0x1", "1x", ",1", "1.5,0"}},
      {ArgumentTypeOf<float>(), {{".5", 0.5}}, {"1e39"}},
      {ArgumentTypeOf<bool>(), {{" TRUE ", 1}, {"false", 0}}, {"1", "yes"}},
      {PropertyTypeOf<EngineLogType>(), {{"Error, Log", 5}, {"2", 2}}, {"error", "Error,"}},
  };
  for (const auto& [type, good, bad] : cases) {
    for (const auto& [text, number] : good) EXPECT_EQ(type.convert(text).value().ToNumber(), number) << text;
    for (const std::string& text : bad) EXPECT_FALSE(type.convert(text)) << type.name << " " << text;
  }
}

TEST(ConsoleCommands, RefuseWhatDoesNotFitTheCatalogue) {
  ConsoleCommands commands;
  commands.Add("shop", [] {});
  EXPECT_THROW(commands.Add("shop", [] {}), Error);
  EXPECT_THROW(commands.Add("shoppe", [] {}), Error);
  // This name is in the catalogue, as Unbound shows below, but a handler without parameters does
  // not fit it; the refused call leaves it unbound.
  EXPECT_THROW(commands.Add("level_up", [] {}), Error);
  EXPECT_THAT(commands.Unbound(), AllOf(Contains("level_up"), Contains("timescale"), Not(Contains("shop"))));
}

class ConsoleTest : public testing::Test {
 protected:
  ConsoleTest() { Singleton<LogStream>().echo = false; }

  KivoConsole& Start(KivoConsoleSettings settings = {}) {
    ConsoleCommands commands;
    commands.Add("reset_game", [] { throw Error("no save"); });
    commands.Add("reset_birds", [] {});
    // Completes by appending to the typed text, so "go" becoming "gold" proves that the text
    // reached the function.
    commands.AddAutoComplete("add_currency", "currencyId", [](const std::string& text) { return Texts{text + "ld"}; });
    commands.Add("add_currency", [this](std::string_view id, double amount) { wallet[id] += amount; });
    commands.AddProperty(
        "timescale", [this] { return timescale; }, [this](float value) { timescale = value; });
    // The two priorities lie on either side of the aliases' place, and they are added in reverse,
    // so the listed order must come from sorting.
    commands.AddQuickAccess({"Late", [] {}, "Default", 1});
    commands.AddQuickAccess({"Early", [] {}, "Default", -100});
    // emplace destroys an earlier console before it builds the new one, so calling Start again
    // acts like another run with the same preferences.
    console.emplace(std::move(settings)).Initialize(std::move(commands));
    return *console;
  }

  // Declared first, so that the singletons exist before the constructor's body uses one and
  // outlive the console.
  AppScope scope;
  std::optional<KivoConsole> console;
  OrderedMap<std::string, double> wallet;
  float timescale = 1;
};

TEST_F(ConsoleTest, RunsCommandsAndProperties) {
  Start();
  EXPECT_FALSE(console->Execute("add_currency \"fool's gold\" 1,500").Failed());
  EXPECT_EQ(wallet.At("fool's gold"), 1500);
  console->Execute("timescale 2.5");
  EXPECT_EQ(console->Execute("timescale").output, "timescale: 2.5\n");
  // Two values are not an assignment: the property is merely printed and stays at 2.5.
  EXPECT_EQ(console->Execute("timescale 3 4").output, "timescale: 2.5\n");
  EXPECT_THAT(console->Execute("cmdlist").output, EndsWith("reset_game    : cmd\ntimescale     : 2.5\n"));
}

TEST_F(ConsoleTest, ABadLineIsExplainedAndChangesNothing) {
  Start();
  const std::string invalid = "<color=red>Invalid parameters</color>\n";
  // Command names are case-sensitive, so "Help" is unknown. "shop" is in the catalogue, but Start
  // does not bind it, and it is answered like an unknown command. A handler that throws has its
  // message added on a second line.
  const std::pair<std::string, std::string> cases[] = {
      {"Help", "<color=red>Invalid command</color>\n"},
      {"shop", "<color=red>Invalid command</color>\n"},
      {"help shoe", "<color=red>Cannot find command 'shoe'</color>\n"},
      {"reset_game", "<color=red>Execution failed</color>\n<color=red>no save</color>\n"},
      {"timescale fast", invalid + "timescale\nUsage: timescale <float>\n\n"},
      {"add_currency gold lots", invalid + "Description: \nUsage: add_currency <currencyId:string> <amount:double> \n"},
      {"help", invalid + "Description: Command to provide more information about other commands.\n"
                         "Usage: help <cmd:string> \ncmd: Command ID\n\n"},
  };
  for (const auto& [line, output] : cases) {
    const ConsoleResult result = console->Execute(line);
    EXPECT_TRUE(result.Failed()) << line;
    EXPECT_EQ(result.output, output);
  }
  EXPECT_TRUE(wallet.empty());
  EXPECT_EQ(timescale, 1);
  // A blank line is no failure.
  EXPECT_FALSE(console->Execute(" ").Failed());
}

TEST_F(ConsoleTest, CompletesInTheCataloguesOrder) {
  Start();
  // The text may match anywhere in a name. reset_birds comes first although it was bound after
  // reset_game.
  EXPECT_THAT(console->GetCommands("es"), ElementsAre("reset_birds", "reset_game", "timescale"));
  EXPECT_THAT(console->GetParameterAutoComplete("add_currency", 0, "go"), ElementsAre("gold"));
  EXPECT_THAT(console->GetParameterAutoComplete("help", 0, "add"), ElementsAre("add_currency"));
  // Index 1 is the amount, which has no completion, and index 2 is past the last parameter; both
  // give an empty list.
  for (const int index : {1, 2}) EXPECT_THAT(console->GetParameterAutoComplete("add_currency", index, ""), IsEmpty());
}

TEST_F(ConsoleTest, AliasesRunTheirLineAndPassOnItsFailure) {
  // The second alias runs itself and has to end in an error instead of endless recursion.
  Start({.commandAliases = {{"Rich", "add_currency gold 5", "rich", ""}, {"Loop", "loop", "loop"}}});
  EXPECT_EQ(console->Execute("rich").output, "] add_currency gold 5\n");
  // History runs from newest to oldest, and the typed alias stands before the line that it ran.
  EXPECT_THAT(console->GetHistory(), ElementsAre("rich", "add_currency gold 5"));
  EXPECT_THAT(console->Execute("loop").error, HasSubstr("nested"));

  Texts names;
  for (const QuickAccess& entry : console->GetQuickAccesses("Default")) names.push_back(entry.name);
  EXPECT_THAT(names, ElementsAre("Early", "Rich", "Loop", "Late"));
  // -1 and 4 lie outside the four entries and do nothing. Index 1 is "Rich", which adds 5 to the 5
  // from the earlier alias call.
  for (const int index : {-1, 1, 4}) console->ExecuteQuickAccess("Default", index);
  EXPECT_EQ(wallet.At("gold"), 10);

  EXPECT_THROW(Start({.commandAliases = {{"Clash", "clear", "help"}}}), Error);
}

TEST_F(ConsoleTest, HistoryKeepsTwentyDistinctLinesAcrossRuns) {
  // Stored text that is not valid JSON must not keep the console from starting.
  Singleton<Preferences>().SetString("kivo_console_history", "[broken");
  Start();
  // These are 21 lines for 20 places, so "0" drops out.
  for (int i = 0; i <= 20; ++i) console->Execute(std::to_string(i));

  // This console runs a line without Initialize. The line is trimmed to "7" and moves to the front
  // instead of being stored twice, so the order becomes 7, 20, 19 and so on down to 1.
  console.emplace();
  EXPECT_EQ(console->Execute(" 7 ").error, "Invalid command");
  const Texts history = Start().GetHistory();
  ASSERT_EQ(history.size(), 20u) << "a console that was never initialised must not lose the stored lines";
  EXPECT_THAT((Texts{history[0], history[1], history[19]}), ElementsAre("7", "20", "1"));

  console->Execute("clear_history");
  EXPECT_EQ(Singleton<Preferences>().GetString("kivo_console_history"), R"(["clear_history"])");
}

TEST_F(ConsoleTest, MirrorsOnlyTheChosenKindsOfMessage) {
  Singleton<WallClock>().simulated = DateTime::FromCivil({2026, 3, 4, 15, 6, 7});
  EXPECT_EQ(Start().Execute("print hello").output, "");
  // With the default settings the message is not mirrored. The braces show that the printed text
  // is not treated as a format string.
  EXPECT_EQ(Start({.engineLogTypes = EngineLogType::Log}).Execute("print {hello}").output,
            "[Vantor] [03/04/2026 15:06:07]\n{hello}\n");

  KivoConsoleLogger logger(EngineLogType::Error);
  std::string shown;
  const Connection watching = logger.OnLogChanged.Connect([&](const std::string& text) { shown = text; });
  logger.Clear();
  Log::Warning("minor");
  // An exception passes a filter of Error alone, with its context on the line after its message;
  // the warning before it does not.
  Log::Exception(Error("major"), "Update");
  EXPECT_EQ(shown, "<color=red>[Vantor] [03/04/2026 15:06:07]\nmajor\nUpdate</color>\n");
}

}  // namespace
}  // namespace kivo
