/*
 * Checks that date arithmetic stops at the two ends of the calendar, that written text carries its
 * zone, and that local times near those ends read back unchanged. The tables compare ISO text, so
 * a wrong zone suffix fails just as a wrong instant does. The last test changes the TZ of the
 * whole process and puts it back when its cases are done.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "core/error.h"

namespace kivo {
namespace {

DateTime At(const char* iso) { return DateTime::ParseIso(iso).value(); }

TEST(DateTime, AddingStopsAtTheFirstAndTheLastInstant) {
  const DateTime first;
  const DateTime last = At("9999-12-31T23:59:59.9999999Z");
  const DateTime lateEvening = At("9999-12-31T22:00:00Z");
  // The smallest int64_t has no positive counterpart, so subtracting TimeSpan{least} cannot be
  // worked out by negating the span and adding it.
  const int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  const struct {
    DateTime got, expected;
  } cases[] = {
      {lateEvening.AddSeconds(3'600), At("9999-12-31T23:00:00Z")},
      {lateEvening.AddSeconds(86'400), last},
      {lateEvening.AddDays(1e300), last},
      {lateEvening + TimeSpan{most}, last},
      {lateEvening - TimeSpan{least}, last},
      {last.AddSeconds(1), last},
      {first.AddSeconds(-1), first},
      {At("0001-01-01T01:00:00Z").AddSeconds(-7'200), first},
      {lateEvening.AddDays(-1e300), first},
      {lateEvening + TimeSpan{least}, first},
      {lateEvening - TimeSpan{most}, first},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got.ToIso(), expected.ToIso());

  EXPECT_EQ(DateTime::Now().AddDays(1e9).Kind(), DateKind::Local);
  // NaN lies on neither side of the range, so there is no end to stop at and the call throws.
  EXPECT_THROW(first.AddSeconds(NAN), Error);
}

TEST(DateTime, IsWrittenWithItsZoneAndATextWithoutOneReadsAsUtc) {
  const DateTime old = At("2026-12-12T00:00:00");
  EXPECT_EQ(old, DateTime::FromCivil({2026, 12, 12}));
  EXPECT_EQ(old.ToIso(), "2026-12-12T00:00:00Z");
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00Z");
  EXPECT_EQ(DateTime::FromUnixSeconds(90).ToIso(), "1970-01-01T00:01:30Z");
  EXPECT_EQ(At("2026-12-12T09:00:00+00:00").ToIso(), "2026-12-12T09:00:00+00:00");  // the tests run in UTC
  EXPECT_FALSE(DateTime::ParseIso("2026-12-12T00:00:00Z+01:00"));
}

TEST(DateTime, ALocalTimeBeyondAnEndOfTheCalendarIsWrittenSoThatItReadsBack) {
  const char* const original = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer from getenv; nullopt records that TZ was
  // unset, so it is unset again afterwards.
  const std::optional<std::string> zone = original ? std::optional<std::string>(original) : std::nullopt;
  const auto inZone = [](const std::optional<std::string>& name) {
    name ? setenv("TZ", name->c_str(), 1) : unsetenv("TZ");
    tzset();
  };
  // POSIX zone names count westwards, so "UTC-9" is nine hours ahead of UTC: 12:00Z is written as
  // 21:00+09:00, while 20:00Z would fall on the first day of year 10000 and is therefore written
  // in UTC.
  const struct {
    const char* zone;
    DateTime date;
    const char* text;
  } cases[] = {
      {"UTC-9", At("9999-12-31T20:00:00Z").ToLocal(), "9999-12-31T20:00:00Z"},
      {"UTC-9", At("9999-12-31T12:00:00Z").ToLocal(), "9999-12-31T21:00:00+09:00"},
      {"UTC+9", At("0001-01-01T01:00:00Z").ToLocal(), "0001-01-01T01:00:00Z"},
  };
  for (const auto& [name, date, text] : cases) {
    inZone(name);
    EXPECT_EQ(date.ToIso(), text) << name;
    EXPECT_EQ(DateTime::ParseIso(date.ToIso()), date) << name;
  }
  inZone(zone);
}

}  // namespace
}  // namespace kivo
