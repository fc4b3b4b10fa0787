// A schedule in the five-field cron form, "minute hour day month weekday", in UTC.
//
// A field is a comma-separated list of `*`, `5` or `1-5`, each optionally with a step (`*/15`). Months and
// weekdays may be named (JAN, MON), and Sunday is 0 or 7. When both the day and the weekday are restricted, a
// date that meets either one counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/date_time.h"

namespace kivo {

class CronExpression {
 public:
  // Throws an error that quotes the text.
  static CronExpression Parse(std::string_view text);

  // The first occurrence strictly after the given time. None for a schedule such as the 30th of February.
  std::optional<DateTime> GetNextOccurrence(DateTime after) const;

 private:
  bool FallsOn(const CivilTime& date) const;

  // One bit for each allowed value.
  std::uint64_t minutes_ = 0;
  std::uint64_t hours_ = 0;
  std::uint64_t days_ = 0;
  std::uint64_t months_ = 0;
  std::uint64_t weekdays_ = 0;
  bool eitherDay_ = false;
};

}  // namespace kivo
