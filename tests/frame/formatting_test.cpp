/*
 * Pins down the texts made from durations, numbers and colours, along with the drag threshold and
 * the country list. Most tests run a table of inputs against exact results, with values chosen on
 * both sides of a rounding or unit boundary. Input that has no sensible text or colour must throw.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/error.h"
#include "engine/object/engine.h"
#include "engine/object/screen.h"
#include "frame/constants.h"
#include "frame/util/color_utils.h"
#include "frame/util/country.h"
#include "frame/util/time_helper.h"
#include "services/game/number_extensions.h"

namespace kivo {
namespace {

// The table fits rounding to the millisecond and then dropping the fraction: 59.9996 becomes
// 60.000 and shows a minute, while 59.9 stays at 59. Hours and days appear only once they are
// reached, and negative durations show as zero.
TEST(TimeHelper, ClockTextTakesItsFormatFromTheRoundedDuration) {
  const std::pair<double, const char*> cases[] = {{-5, "00"},
                                                  {59.9, "59"},
                                                  {59.9996, "01:00"},
                                                  {60, "01:00"},
                                                  {3599, "59:59"},
                                                  {3599.9996, "01:00:00"},
                                                  {86399, "23:59:59"},
                                                  {86399.9996, "1:00:00:00"},
                                                  {1'000'000, "11:13:46:40"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeHelper::FormatTime(seconds), text) << seconds;
  // NaN and 1e300 fit no integer count of time, and converting them to one would be undefined.
  EXPECT_THROW(TimeHelper::FormatTime(std::nan("")), Error);
  EXPECT_THROW(TimeHelper::FormatTime(1e300), Error);
}

// 90061 seconds are 1d 1h 1m 1s, and a depth of 2 keeps the first two units. In 86405 the zero
// hours and minutes don't count towards the depth, so the seconds still appear.
TEST(TimeHelper, UnitTextSkipsZerosWithoutSpendingDepth) {
  EXPECT_EQ(TimeHelper::FormatTimeChars(90061, true, 2), "1d 1h");
  EXPECT_EQ(TimeHelper::FormatTimeChars(90061, false, 2), "25h 1m");
  EXPECT_EQ(TimeHelper::FormatTimeChars(86405, true, 2), "1d 5s");
  EXPECT_EQ(TimeHelper::FormatTimeChars(-90061, true, 4), "");
  // Seconds are compared after rounding down: 0.2 and -0.2 lie in seconds 0 and -1, though
  // truncation would make both 0.
  EXPECT_TRUE(TimeHelper::IsSecondChanged(0.2, -0.2));
  EXPECT_FALSE(TimeHelper::IsSecondChanged(1.9, 1.1));
}

TEST(NumberExtensions, ScalesAndRoundsHalvesAwayFromZero) {
  using NumberExtensions::FormatString;
  // 1150 / 1000 is stored slightly below 1.15 and still has to give 1.2k, which printf rounding
  // would miss. The unit is chosen before rounding, so 999'999 becomes "1,000.0k" and not "1.0m".
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {2.5, "3"},
                                                  {-0.2, "0"},
                                                  {-12345, "-12,345"},
                                                  {999, "999"},
                                                  {1000, "1.0k"},
                                                  {1150, "1.2k"},
                                                  {1250, "1.3k"},
                                                  {999'999, "1,000.0k"},
                                                  {2.5e6, "2.5m"},
                                                  {999'999'999, "1,000.0m"},
                                                  {4.2e12, "4.2t"},
                                                  {1e16, "1e+16"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatString(value), text);
  // The integer overload differs here: it moves up to the next unit, where the double above stays
  // at "1,000.0m".
  EXPECT_EQ(FormatString(int64_t{999'999'999}), "1.0b");
  EXPECT_EQ(FormatString(int64_t{10'000'000'000'000'000}), "10000000000000000");
  EXPECT_EQ(FormatString(2'000'000'000), "2.0b");
  EXPECT_EQ(FormatString(0.5, true), "0.5%");
  EXPECT_EQ(FormatString(1, true), "0.0%");
  // 1e300 has 301 digits before the point, so the first group holds a single digit.
  EXPECT_EQ(NumberExtensions::Grouped(1e300, 2).substr(0, 9), "1,000,000");
}

TEST(ColorUtils, ParsesStrictly) {
  // Six digits get full alpha, and eight carry their own.
  EXPECT_EQ(ColorUtils::ColorToHex(ColorUtils::HexToColor("ff8800")), "FF8800FF");
  EXPECT_EQ(ColorUtils::ColorToHex(ColorUtils::HexToColor("FF880080")), "FF880080");
  for (const char* bad : {"#FF8800", "FF880", "1G8800"}) EXPECT_THROW(ColorUtils::HexToColor(bad), Error) << bad;
}

TEST(Constants, DragThresholdTakes160ForAnUnknownDpiAndRoundsHalvesToEven) {
  const Engine engine;
  // The threshold is a fifth of the dpi, rounded and squared: 160 gives 32 and 1024. 402.5 gives
  // 80.5, which rounds to the even 80 and so to 6400.
  const std::pair<float, int> cases[] = {{160, 1024}, {0, 1024}, {402.5f, 6400}, {412.5f, 6724}};
  for (const auto& [dpi, threshold] : cases) {
    Singleton<Screen>().dpi = dpi;
    EXPECT_EQ(Constants::Input::DRAG_THRESHOLD_SQR(), threshold) << dpi;
  }
}

TEST(Country, ListsEveryCodeOnce) {
  std::set<std::string_view> codes;
  for (const Country& country : Country::Countries()) codes.insert(country.Iso31661Alpha2Code);
  // The set drops duplicates, so equal sizes show that no code is repeated.
  EXPECT_EQ(codes.size(), 249u);
  EXPECT_EQ(Country::Countries().size(), 249u);
}

}  // namespace
}  // namespace kivo
