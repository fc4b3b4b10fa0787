/*
 * Checks the cron parser and its search for the next match: table rows compare the occurrence
 * found with expected ISO text, and texts that break the five-field form must throw.
 */
#include "entities/records/cron_expression.h"

#include <gtest/gtest.h>

#include "core/error.h"

namespace kivo {
namespace {

TEST(CronExpressionTest, FindsTheFirstOccurrenceStrictlyAfterATime) {
  // Day of month and day of week are alternatives when both are given: "13 * FRI" after Friday the
  // 7th finds Thursday the 13th. A start that matches is itself passed over, so "5/30,7" (minutes
  // 5, 7 and 35) goes from 09:07 to 09:35.
  const struct {
    std::string_view cron, after, next;
  } cases[] = {
      {"0 0 * * *", "2025-03-04T00:00:00Z", "2025-03-05T00:00:00Z"},
      {"0 0 * * *", "2025-12-31T23:59:59.9Z", "2026-01-01T00:00:00Z"},
      {"0 0 * * *", "2025-03-04T01:00:00+02:00", "2025-03-04T00:00:00Z"},
      {"*/20  9-17/4 * * *", "2025-03-04T09:40:00Z", "2025-03-04T13:00:00Z"},
      {"5/30,7 * * * *", "2025-03-04T09:07:00Z", "2025-03-04T09:35:00Z"},
      {"30 6 * * 7", "2025-03-04T00:00:00Z", "2025-03-09T06:30:00Z"},
      {"0 0 * apr MON-FRI", "2025-03-04T00:00:00Z", "2025-04-01T00:00:00Z"},
      {"0 0 13 * FRI", "2025-03-07T00:00:00Z", "2025-03-13T00:00:00Z"},
      {"0 0 29 2 *", "2025-03-04T00:00:00Z", "2028-02-29T00:00:00Z"},
      {"0 0 30 2 *", "2025-03-04T00:00:00Z", "never"},
      {"0 0 * * *", "9999-12-31T12:00:00Z", "never"},
  };
  for (const auto& [cron, after, next] : cases) {
    const auto found = CronExpression::Parse(cron).GetNextOccurrence(DateTime::ParseIso(after).value());
    EXPECT_EQ(found ? found->ToIso() : "never", next) << cron;
  }
}

TEST(CronExpressionTest, RefusesMalformedText) {
  // Names count only in their own field, so MON in the month's place is refused.
  for (const char* text : {"", "* * * *", "* * * * * *", "60 * * * *", "* * 0 * *", "*/0 * * * *", "5-1 * * * *",
                           "1,,2 * * * *", "* * * MON *"}) {
    EXPECT_THROW(CronExpression::Parse(text), Error) << text;
  }
}

}  // namespace
}  // namespace kivo
