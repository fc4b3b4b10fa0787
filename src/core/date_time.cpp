/*
 * Converts between instants, calendar fields and ISO texts. A DateTime holds UTC ticks whatever
 * its kind; the local offset comes in only when calendar fields or texts are made or read.
 * WallTicks turns fields into ticks and Civil goes the other way, and parsing, formatting and
 * Date() build on these two. The constructor refuses ticks outside the calendar, so code that
 * should stop at its ends clamps before calling it.
 */
#include "core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/error.h"
#include "core/singleton.h"

namespace kivo {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int64_t kUnixEpoch = 621'355'968'000'000'000;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;

std::tm LocalCalendar(int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm calendar{};
  localtime_r(&time, &calendar);
  return calendar;
}

// Seconds east of UTC at that very instant, summer time included. The offset is positive for zones
// ahead of UTC, so local time is UTC plus offset.
TimeSpan LocalOffsetAt(int64_t utcTicks) {
  return {LocalCalendar((utcTicks - kUnixEpoch) / TimeSpan::kTicksPerSecond).tm_gmtoff * TimeSpan::kTicksPerSecond};
}

// Ticks of the fields as read off the wall, with no offset applied. The plain ranges are checked
// before chrono gets the numbers, and date.ok() then catches days such as 30 February. A 60th
// second is refused.
std::optional<int64_t> WallTicks(const CivilTime& t) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(t.year, 1, 9999) || !within(t.month, 1, 12) || !within(t.day, 1, 31)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(t.year) / t.month / t.day;
  if (!date.ok() || !within(t.hour, 0, 23) || !within(t.minute, 0, 59) || !within(t.second, 0, 59)) return std::nullopt;
  const auto time =
      chrono::sys_days(date) + chrono::hours(t.hour) + chrono::minutes(t.minute) + chrono::seconds(t.second);
  return kUnixEpoch + Ticks(time.time_since_epoch()).count();
}

// Reads a text from the front. After the first mismatch `ok` stays false.
struct Scanner {
  // Consumes the character only if it is there and leaves `ok` alone, so optional parts can be
  // probed. Field is the strict form.
  bool Skip(char c) { return rest.starts_with(c) && (rest.remove_prefix(1), true); }
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  // Wants exactly `count` digits. With fewer it clears `ok` but still returns a number, so the
  // caller must check `ok` before using the result.
  int Digits(int count) {
    int value = 0;
    for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
    ok &= count == 0;
    return value;
  }
  int Field(char separator) {
    ok &= Skip(separator);
    return Digits(2);
  }

  std::string_view rest;
  bool ok = true;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = seconds * kTicksPerSecond;
  // Written as a negation because every comparison with NaN is false, so NaN is refused as well.
  if (!(std::abs(ticks) <= static_cast<double>(kLastTick)))
    throw Error("{} seconds is not a possible duration", seconds);
  return {std::llround(ticks)};
}

DateTime::DateTime(int64_t utcTicks, DateKind kind) : ticks_(utcTicks), kind_(kind) {
  if (utcTicks < 0 || utcTicks > kLastTick) throw Error("A date must lie between the years 1 and 9999");
}

DateTime DateTime::UtcNow() {
  // ToUtc changes only the kind, so callers get a UTC date even if the simulated one is local.
  if (const WallClock* clock = FindSingleton<WallClock>(); clock && clock->simulated) return clock->simulated->ToUtc();
  return DateTime(kUnixEpoch +
                  chrono::duration_cast<kivo::Ticks>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::FromCivil(const CivilTime& civil, DateKind kind) {
  const std::optional<int64_t> wall = WallTicks(civil);
  if (!wall) {
    throw Error("{}-{}-{} {}:{}:{} is not a date", civil.year, civil.month, civil.day, civil.hour, civil.minute,
                civil.second);
  }
  // For local time the offset is subtracted: 12:00 in a zone at +02:00 is 10:00 UTC. Close to an
  // end of the calendar this can leave the range, and the constructor throws.
  if (kind != DateKind::Local) return DateTime(*wall, kind);
  // The offset depends on the instant we are looking for, so a first guess leads to it.
  return DateTime(*wall - LocalOffsetAt(*wall - LocalOffsetAt(*wall).ticks).ticks, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateKind kind) {
  // This coarse limit keeps the multiplication below from overflowing; the constructor does the
  // exact check. Converting to double first also makes abs valid for the smallest int64_t.
  if (std::abs(static_cast<double>(seconds)) > 1e12 / 4) throw Error("{} is not a possible Unix time", seconds);
  return DateTime(kUnixEpoch + seconds * TimeSpan::kTicksPerSecond, kind);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner in{text};
  // Braces guarantee evaluation from left to right, which the scanner needs to take year, month
  // and day in order.
  CivilTime civil{in.Digits(4), in.Field('-'), in.Field('-')};
  if (in.Skip('T') || in.Skip(' ')) {
    civil.hour = in.Digits(2);
    civil.minute = in.Field(':');
    if (in.Skip(':')) civil.second = in.Digits(2);
  }
  std::optional<int64_t> ticks = WallTicks(civil);
  if (!ticks) return std::nullopt;
  if (in.Skip('.')) {
    // ".25" adds 2 * 1'000'000 + 5 * 100'000 ticks. After seven digits the unit is 0, so further
    // digits are consumed without effect.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; in.AtDigit(); unit /= 10) *ticks += in.Digits(1) * unit;
  }
  DateKind kind = DateKind::Utc;  // with "Z", and also without a zone
  // 12:00+02:00 becomes 10:00 UTC. The offset in the text is not kept: the date is marked Local
  // and later shown with this machine's offset.
  if (const int sign = in.Skip('Z') ? 0 : in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0; sign != 0) {
    // Read in a statement of its own, since the operands of + have no fixed order of evaluation.
    const int hours = in.Digits(2);
    *ticks -= sign * (hours * 60 + in.Field(':')) * 60 * TimeSpan::kTicksPerSecond;
    kind = DateKind::Local;
  }
  if (!in.ok || !in.rest.empty()) return std::nullopt;
  // An offset can push the instant past an end: 0001-01-01T00:00:00+02:00 becomes tick 0 instead
  // of throwing.
  return DateTime(std::clamp<int64_t>(*ticks, 0, kLastTick), kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Cutting to the calendar's length keeps FromSeconds from refusing huge values; operator+ then
  // stops at the first or last instant.
  const double longest = static_cast<double>(kLastTick) / TimeSpan::kTicksPerSecond;
  return *this + TimeSpan::FromSeconds(std::clamp(seconds, -longest, longest));  // NaN passes and throws
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The limits are the distances to both ends, so the sum can neither overflow nor fail the
  // constructor's check.
  return DateTime(ticks_ + std::clamp(span.ticks, -ticks_, kLastTick - ticks_), kind_);
}

// Any span below minus the calendar's length leads to the last instant; cutting it there first keeps the negation
// from overflowing.
DateTime DateTime::operator-(TimeSpan span) const { return *this + TimeSpan{-std::max(span.ticks, -kLastTick)}; }

int64_t DateTime::UnixSeconds() const {
  // Both parts are divided before subtracting. Ticks are never negative, so this rounds down
  // before 1970 too: half a second before the epoch gives -1, where dividing the difference would
  // give 0.
  return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpoch / TimeSpan::kTicksPerSecond;
}

TimeSpan DateTime::UtcOffset() const { return kind_ == DateKind::Local ? LocalOffsetAt(ticks_) : TimeSpan(); }

CivilTime DateTime::Civil() const {
  const chrono::sys_seconds time{chrono::seconds(UnixSeconds() + UtcOffset().ticks / TimeSpan::kTicksPerSecond)};
  // floor, unlike a cast, rounds down for negative times, so one second before 1970 is 23:59:59 of
  // the previous day.
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  const int second = static_cast<int>((time - day).count());
  const auto number = [](auto field) { return static_cast<int>(static_cast<unsigned>(field)); };
  return {static_cast<int>(date.year()),
          number(date.month()),
          number(date.day()),
          second / 3'600,
          second / 60 % 60,
          second % 60,
          number(chrono::weekday(day).c_encoding())};
}

DateTime DateTime::Date() const {
  const CivilTime civil = Civil();
  // Goes through FromCivil so that a local midnight gets its own offset, which differs from the
  // current one if the clocks changed since.
  return FromCivil({civil.year, civil.month, civil.day}, kind_);
}

std::string DateTime::ToIso() const {
  const CivilTime t = Civil();
  // Near an end of the calendar the local time can lie beyond it, where no text could be read back: the same instant
  // is written in UTC then.
  if (kind_ == DateKind::Local && (t.year < 1 || t.year > 9999)) return ToUtc().ToIso();
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
  if (const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond; fraction != 0) {
    text += fmt::format(".{:07}", fraction);
    // 2'500'000 ticks are first ".2500000", then ".25". The fraction is not zero, so a digit
    // always remains after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ == DateKind::Utc) return text + 'Z';
  const int minutes = static_cast<int>(UtcOffset().TotalMinutes());
  // The sign is written apart from the absolute values; otherwise an offset of -00:30 would lose
  // it, its hours being 0.
  return text + fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

std::string LocalZoneName() {
  const char* const name = LocalCalendar(DateTime::UtcNow().UnixSeconds()).tm_zone;
  return name ? name : "UTC";
}

}  // namespace kivo
