/*
 * Parses a schedule into one bit mask for each field, then finds occurrences by walking days and,
 * within a matching day, minutes. Names, ranges and steps are resolved while parsing, so the
 * search only tests bits.
 */
#include "entities/records/cron_expression.h"

#include <span>

#include "core/error.h"
#include "core/string_utils.h"

namespace kivo {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::kTicksPerSecond;
constexpr int kLongestWaitInDays = 40 * 366;  // For a 29th of February on a given weekday.
constexpr std::int64_t kDaysInCalendar = 3'652'059;

constexpr std::string_view kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::string_view kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Both limits are inclusive, and `max` must stay below 64 to fit the mask.
struct CronField {
  std::string_view name;
  int min;
  int max;
  std::span<const std::string_view> valueNames = {};  // From `min` on.
};

bool Allows(std::uint64_t bits, int value) { return (bits >> value & 1) != 0; }
bool IsWildcard(std::string_view text) { return text == "*" || text == "?"; }

int ParseValue(std::string_view text, const CronField& field) {
  for (std::size_t i = 0; i < field.valueNames.size(); ++i) {
    // Names count from `min`: MAR is entry 2 of the months and gives 1 + 2 = 3, while TUE gives 0
    // + 2 = 2.
    if (EqualsIgnoreCase(text, field.valueNames[i])) return field.min + static_cast<int>(i);
  }
  const auto value = ParseInteger(text);
  if (!value || *value < field.min || *value > field.max) {
    throw Error("expected a {} from {} to {}, found '{}'", field.name, field.min, field.max, text);
  }
  return static_cast<int>(*value);
}

std::uint64_t ParseTerm(std::string_view term, const CronField& field) {
  const std::size_t slash = term.find('/');
  const bool hasStep = slash != std::string_view::npos;
  // The lower limit of 1 matters: a step of 0 would keep the loop below from ending.
  const int step = hasStep ? ParseValue(term.substr(slash + 1), {"step", 1, field.max}) : 1;
  const std::string_view range = term.substr(0, slash);

  int first = field.min;
  int last = field.max;
  if (!IsWildcard(range)) {
    const std::size_t dash = range.find('-');
    first = ParseValue(range.substr(0, dash), field);
    if (dash != std::string_view::npos) {
      // A lone value with a step runs to the end of the field: `5/15` as minutes gives 5, 20, 35
      // and 50. Without a step it stands for itself.
      last = ParseValue(range.substr(dash + 1), field);
    } else if (!hasStep) {
      last = first;
    }
  }
  if (last < first) throw Error("the range '{}' runs backwards", range);

  std::uint64_t bits = 0;
  // Steps count from the start of the range, so `1-10/4` allows 1, 5 and 9.
  for (int value = first; value <= last; value += step) bits |= std::uint64_t{1} << value;
  return bits;
}

std::uint64_t ParseField(std::string_view text, const CronField& field) {
  std::uint64_t bits = 0;
  for (const std::string_view term : Split(text, ',')) bits |= ParseTerm(term, field);
  return bits;
}

}  // namespace

// The try block spans the whole body, so an error from any field is rethrown with the full text.
CronExpression CronExpression::Parse(std::string_view text) try {
  std::vector<std::string_view> fields = Split(Trim(text), ' ');
  // Repeated spaces leave empty pieces, which must not count as fields.
  std::erase(fields, "");
  if (fields.size() != 5) throw Error("expected 5 fields, found {}", fields.size());

  CronExpression cron;
  cron.minutes_ = ParseField(fields[0], {"minute", 0, 59});
  cron.hours_ = ParseField(fields[1], {"hour", 0, 23});
  cron.days_ = ParseField(fields[2], {"day", 1, 31});
  cron.months_ = ParseField(fields[3], {"month", 1, 12, kMonths});
  cron.weekdays_ = ParseField(fields[4], {"weekday", 0, 7, kWeekdays});
  // Sunday written as 7 also sets bit 0, the bit of SUN.
  if (Allows(cron.weekdays_, 7)) cron.weekdays_ |= 1;
  const auto restricts = [](std::string_view field) { return !IsWildcard(field.substr(0, 1)); };
  cron.eitherDay_ = restricts(fields[2]) && restricts(fields[4]);
  return cron;
} catch (const Error& error) {
  throw Error("Bad cron expression '{}': {}", text, error.what());
}

std::optional<DateTime> CronExpression::GetNextOccurrence(DateTime after) const {
  // Rounding down and adding a minute makes the result strictly later: 10:00:00 and 10:00:30 both
  // start the search at 10:01.
  const std::int64_t start = after.Ticks() / kTicksPerMinute + 1;
  const std::int64_t firstDay = start / kMinutesPerDay;
  // The search also stops at the end of the calendar, before a day that DateTime could not hold.
  for (std::int64_t day = firstDay; day < std::min(firstDay + kLongestWaitInDays, kDaysInCalendar); ++day) {
    const DateTime midnight(day * TimeSpan::kTicksPerDay);
    if (!FallsOn(midnight.Civil())) continue;
    // Only the first day starts part-way through; later ones start at midnight.
    for (int minute = day == firstDay ? static_cast<int>(start % kMinutesPerDay) : 0; minute < kMinutesPerDay;
         ++minute) {
      if (Allows(hours_, minute / 60) && Allows(minutes_, minute % 60))
        return midnight + TimeSpan{minute * kTicksPerMinute};
    }
  }
  return std::nullopt;
}

bool CronExpression::FallsOn(const CivilTime& date) const {
  const bool day = Allows(days_, date.day);
  const bool weekday = Allows(weekdays_, date.weekday);
  // `0 0 13 * FRI` takes every 13th and every Friday. With `*` as weekday all its bits are set, so
  // the day alone decides.
  return Allows(months_, date.month) && (eitherDay_ ? day || weekday : day && weekday);
}

}  // namespace kivo
