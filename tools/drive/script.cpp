#include "drive/script.h"

#include <iomanip>
#include <sstream>

#include "core/string_utils.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

// Rounding of the layout, in pixels, that "inside" forgives.
constexpr Vec2 kInsideSlack{1, 1};

// One line's words after the command's own.
struct Call {
  const std::string& Word(size_t index) const { return words[index]; }
  double Number(size_t index, double whenAbsent = 0) const {
    if (index >= words.size()) return whenAbsent;
    const std::optional<double> number = ParseDouble(words[index]);
    if (!number) throw Error("'{}' is not a number", words[index]);
    return *number;
  }
  Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

  Driver& driver;
  std::ostream& output;
  std::vector<std::string> words;
  std::string rest;  // as written
};

void Start(const Call& c) {
  if (!c.words.empty() && c.Word(0) != "tutorial") throw Error("Expected 'tutorial' or nothing");
  c.driver.Start(c.words.empty() ? Tutorial::Off : Tutorial::On);
}

void ExpectText(const Call& c, bool shown) {
  if (c.driver.ShowsText(c.Word(0)) != shown) throw Error("The text is {}on the screen", shown ? "not " : "");
}

void ExpectPopup(const Call& c) {
  const std::string top = c.driver.TopPopup().empty() ? "none" : c.driver.TopPopup();
  if (Trim(top) != Trim(c.Word(0))) throw Error("The topmost popup is {}", top);
}

void ExpectCount(const Call& c) {
  const size_t shown = Sight::Named(c.Word(0)).size();
  if (shown != c.Number(1)) throw Error("{} of them are shown", shown);
}

// A popup hides what lies wholly inside a part of it: the check that one in front covers the one behind. Of a text,
// what must lie inside is its lines, wherever they are drawn.
void ExpectInside(const Call& c) {
  const std::vector<Object*> outers = Sight::Named(c.Word(1));
  if (outers.empty()) throw Error("'{}' is not on the screen", c.Word(1));
  for (const Object* inner : Sight::Named(c.Word(0))) {
    const Rect rect = Sight::DrawnRect(*inner);
    const auto holds = [&](const Object* outer) {
      const Rect around = Sight::ShownRect(*outer);
      return around.Contains(rect.min + kInsideSlack) && around.Contains(rect.max - kInsideSlack);
    };
    if (std::ranges::none_of(outers, holds)) throw Error("{} sticks out", inner->Path());
  }
}

void ExpectLevel(const Call& c) {
  const int level = MetaCtx().playerLevel().currentLevel;
  if (level < c.Number(0)) throw Error("The player's level is {}", level);
}

const Object& FirstShown(std::string_view name) {
  const std::vector<Object*> found = Sight::Named(name);
  if (found.empty()) throw Error("'{}' is not on the screen", name);
  return *found.front();
}

// Whether the first shown objects of those two names cover each other: now, or over the seconds given, at every frame
// for "apart" and at one frame at least for "overlap", since a hand that taps goes to and fro.
void ExpectOverlap(const Call& c, bool overlapping) {
  const int frames = RoundToInt(c.Number(2) / Driver::kFrame);
  for (int frame = 0; frame <= frames; ++frame) {
    if (frame > 0) c.driver.Frames(1);
    const Object &first = FirstShown(c.Word(0)), &second = FirstShown(c.Word(1));
    // Apart: nothing drawn of a picture lies on the other. Overlapping: their rectangles meet, as a fingertip need
    // only reach the edge of its button.
    if (overlapping ? Sight::Overlap(first, second) : Sight::OverlapAsDrawn(first, second)) {
      if (overlapping) return;
      throw Error("They overlap after {} frames", frame);
    }
  }
  if (overlapping) throw Error("They do not overlap");
}

struct Command {
  std::string_view name;
  size_t fewestWords, mostWords;
  void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"start", 0, 1, Start},
    {"wait", 1, 1, [](const Call& c) { c.driver.Wait(c.Number(0)); }},
    {"frames", 1, 1, [](const Call& c) { c.driver.Frames(RoundToInt(c.Number(0))); }},
    {"tap", 1, 2, [](const Call& c) { c.words.size() == 1 ? c.driver.Tap(c.Word(0)) : c.driver.TapAt(c.Point(0)); }},
    {"tap-text", 1, 1, [](const Call& c) { c.driver.TapText(c.Word(0)); }},
    {"swipe", 4, 5, [](const Call& c) { c.driver.Swipe(c.Point(0), c.Point(2), c.Number(4, 0.3)); }},
    {"away", 1, 1, [](const Call& c) { c.driver.Away(c.Number(0)); }},
    {"restart", 0, 1, [](const Call& c) { c.driver.Restart(c.Number(0)); }},
    {"play", 1, 1, [](const Call& c) { RunPlayer(c.driver, c.Number(0)); }},
    {"monkey", 1, 1, [](const Call& c) { RunMonkey(c.driver, c.Number(0)); }},
    {"console", 1, SIZE_MAX, [](const Call& c) { c.output << c.driver.Console(c.rest); }},
    {"expect-text", 1, 1, [](const Call& c) { ExpectText(c, true); }},
    {"expect-no-text", 1, 1, [](const Call& c) { ExpectText(c, false); }},
    {"expect-popup", 1, 1, ExpectPopup},
    {"expect-level", 1, 1, ExpectLevel},
    {"expect-count", 2, 2, ExpectCount},
    {"expect-inside", 2, 2, ExpectInside},
    {"expect-apart", 2, 3, [](const Call& c) { ExpectOverlap(c, false); }},
    {"expect-overlap", 2, 3, [](const Call& c) { ExpectOverlap(c, true); }},
    {"allow-error", 1, 1, [](const Call& c) { c.driver.AllowError(c.Word(0)); }},
    {"shot", 1, 1, [](const Call& c) { c.driver.Shot(c.Word(0)); }},
    {"tree", 0, 1, [](const Call& c) { c.output << Sight::DescribeTree(c.words.empty() ? "" : c.Word(0)); }},
};

// A '#' begins a comment where it begins a word outside quotes.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ')) return line.substr(0, i);
  }
  return line;
}

void RunLine(Driver& driver, std::string_view line, std::ostream& output) {
  const std::string_view name = line.substr(0, line.find(' '));
  const auto* const command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Error("There is no such command");
  Call call{driver, output, {}, std::string(Trim(line.substr(name.size())))};
  std::istringstream words(call.rest);
  for (std::string word; words >> std::quoted(word);) call.words.push_back(word);
  if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords)
    throw Error("Wrong number of arguments");
  command->run(call);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
  std::string written;
  for (int number = 1; std::getline(script, written); ++number) {
    const std::string_view line = Trim(WithoutComment(written));
    if (!line.empty()) Within(fmt::format("line {}: {}", number, line), [&] { RunLine(driver, line, output); });
  }
}

}  // namespace kivo
