/*
 * Checks how BreakLines wraps the error box's text: at a blank where it can, and inside a word
 * wider than a line after the last slash that fits. Small cases pin exact results, and a long path
 * is joined again from its lines to show that no character is lost.
 */
#include "engine/sdl/error_box.h"

#include <gmock/gmock.h>

#include "core/string_utils.h"

namespace kivo {
namespace {

TEST(ErrorBoxTest, LinesBreakAtBlanksAndInsideAWordTooLongAfterASlash) {
  // The width counts bytes: é takes two, so at width 2 it cannot join the a. At width 6 "/ab/cd/"
  // has 7, so the line ends at "/ab/".
  const std::tuple<const char*, size_t, const char*> cases[] = {
      {"one two three", 7, "one two\nthree"},
      {"see /ab/cd/ef.txt", 6, "see\n/ab/\ncd/\nef.txt"},
      {"abcdefgh", 3, "abc\ndef\ngh"},
      {"a\xC3\xA9\xC3\xA9", 2, "a\n\xC3\xA9\n\xC3\xA9"},  // never inside a character
      {"two\nlines", 60, "two\nlines"},
  };
  for (const auto& [text, width, broken] : cases) EXPECT_EQ(BreakLines(text, width), broken) << text;
}

// A path of 165 characters, once a single line far wider than a small screen.
TEST(ErrorBoxTest, ALongPathTakesLinesNoWiderThanTheRestEachEndingAtAFolder) {
  std::string path = "/home/player";
  while (path.size() < 158) path += "/farms";
  path += "/gameDB";
  const std::string broken =
      BreakLines(fmt::format("Cannot write to the data folder {}: Permission denied", path), kBoxLineLength);
  const std::vector<std::string_view> lines = Split(broken, '\n');
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Cannot write to the data folder");
  std::string rejoined;
  // Leaves out the opening words and the reason. The last line of the path ends in the colon, so
  // it needs no slash.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kBoxLineLength);
    EXPECT_TRUE(i + 2 == lines.size() || lines[i].ends_with('/')) << lines[i];
    rejoined += lines[i];
  }
  EXPECT_EQ(rejoined, path + ':');
  EXPECT_EQ(lines.back(), "Permission denied");
}

}  // namespace
}  // namespace kivo
