/*
 * Breaks seconds into units for timer text; both formatters go through Split, so they share its
 * range check, its rounding and its reading of negative time as zero.
 */
#include "frame/util/time_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/error.h"

namespace kivo::TimeHelper {
namespace {

// The longest span that 64-bit ticks of 100 ns can hold.
constexpr double kMaxSeconds = 922'337'203'685.0;

struct Units {
  int64_t days;
  int64_t hours;
  int64_t minutes;
  int64_t seconds;
};

Units Split(double seconds) {
  // Written as a negation because every comparison with NaN is false, so NaN throws too.
  if (!(std::abs(seconds) <= kMaxSeconds)) throw Error("{} is not a duration in seconds", seconds);
  // Rounds to milliseconds before cutting to whole seconds: 59.9996 becomes 60000 ms and reads 60,
  // while 59.9 stays 59.
  const int64_t whole = std::llround(std::max(seconds, 0.0) * 1000) / 1000;
  return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

}  // namespace

std::string FormatTimeChars(double seconds, bool showDays, int detailDepth) {
  const Units units = Split(seconds);
  std::string text;
  const auto add = [&](int64_t value, char unit) {
    // A zero unit uses up no depth: 3605 seconds at depth 2 give "1h 5s".
    if (detailDepth <= 0 || value <= 0) return;
    text += fmt::format("{}{}{}", text.empty() ? "" : " ", value, unit);
    --detailDepth;
  };
  if (showDays) add(units.days, 'd');
  // With days hidden, 90000 seconds give "25h" instead of "1d 1h".
  add(showDays ? units.hours : units.days * 24 + units.hours, 'h');
  add(units.minutes, 'm');
  add(units.seconds, 's');
  return text;
}

std::string FormatTime(double seconds) {
  const auto [d, h, m, s] = Split(seconds);
  if (d > 0) return fmt::format("{}:{:02}:{:02}:{:02}", d, h, m, s);
  if (h > 0) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
  if (m > 0) return fmt::format("{:02}:{:02}", m, s);
  return fmt::format("{:02}", s);
}

bool IsSecondChanged(double oldValue, double newValue) { return std::floor(oldValue) != std::floor(newValue); }

}  // namespace kivo::TimeHelper
