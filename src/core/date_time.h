// Durations and instants in ticks of 100 ns. Instants count from 0001-01-01, which saves hold as "never".
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivo {

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);  // throws for NaN and for more than the calendar spans
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3'600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3'600; }
  double TotalDays() const { return TotalSeconds() / 86'400; }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// What a calendar and a clock on the wall show.
struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;  // Sunday is 0; ignored when making a DateTime
};

// How an instant is shown and written: in UTC with "Z", or in the local time with its offset. A text without a zone
// reads as UTC, so that whoever reads it back, in any time zone, finds the same instant.
enum class DateKind { Utc, Local };

// An absolute instant. Comparing and subtracting ignore the kind, so they are right across changes of time zone.
// Adding a duration stops at the first or the last instant of the calendar rather than failing, so that "now plus a
// long wait" can be asked on any clock.
class DateTime {
 public:
  DateTime() = default;                                                // the earliest date
  explicit DateTime(int64_t utcTicks, DateKind kind = DateKind::Utc);  // throws outside the years 1 to 9999

  static DateTime UtcNow();  // the application's WallClock
  static DateTime Now() { return UtcNow().ToLocal(); }
  static DateTime FromCivil(const CivilTime& civil, DateKind kind = DateKind::Utc);
  static DateTime FromUnixSeconds(int64_t seconds, DateKind kind = DateKind::Utc);
  static std::optional<DateTime> ParseIso(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  DateKind Kind() const { return kind_; }
  int64_t UnixSeconds() const;
  TimeSpan UtcOffset() const;  // zero unless the kind is Local
  CivilTime Civil() const;
  DateTime Date() const;  // the midnight that began this day
  DateTime ToLocal() const { return DateTime(ticks_, DateKind::Local); }
  DateTime ToUtc() const { return DateTime(ticks_, DateKind::Utc); }
  std::string ToIso() const;  // up to 7 fraction digits, then "Z" or the offset, by kind

  DateTime AddSeconds(double seconds) const;  // any number of seconds but NaN, which throws
  DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateKind kind_ = DateKind::Utc;
};

// Where "now" comes from: Singleton<WallClock>(). It is the system's clock unless `simulated` is set.
struct WallClock {
  std::optional<DateTime> simulated;
};

std::string LocalZoneName();

}  // namespace kivo
