/*
 * Plays the game, quits it and reads the database file directly, to check that date-times in the
 * "Data" texts carry a zone and that the "Date" column keeps one fixed form. It then strips the
 * zone from one record, launches again and compares the event dates in memory with those from
 * before. The file is opened only between a Quit and the next Launch.
 */
#include <regex>

#include "entities/contexts.h"
#include "frame/save/database_service.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::MatchesRegex;

// A date-time as the records write it, up to where its zone would begin.
const std::regex kDate(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?)");

class SavedDatesTest : public GameTest {
 protected:
  SqliteDatabase File() const { return SqliteDatabase(game.DataFolder() / DatabaseService::kFileName); }

  // Each date-time in the records that is not followed by "Z" or an offset.
  std::vector<std::string> DatesWithoutZone() const {
    std::vector<std::string> found;
    for (const SqliteDatabase::Row& row : File().Execute(R"(select "Data" from "DatabaseItem")")) {
      for (std::sregex_iterator date(row[0].begin(), row[0].end(), kDate), end; date != end; ++date) {
        // The pattern takes in any fraction, so for "2026-01-02T03:04:05.5Z" this is 'Z'. A match
        // at the very end of the text reads the string's terminating null, which counts as having
        // no zone.
        const char next = row[0][static_cast<size_t>(date->position() + date->length())];
        if (next != 'Z' && next != '+' && next != '-') found.push_back(date->str());
      }
    }
    return found;
  }

  static std::vector<DateTime> EventDates() {
    std::vector<DateTime> dates;
    for (const MetaEntity& event : MetaCtx().GetGroup(MetaMatcher::InGameEvent)) {
      const EventMetricsData& metrics = event.eventMetrics().data;
      dates.insert(dates.end(), {metrics.teaseDate, metrics.startDate, metrics.expireDate});
    }
    return dates;
  }
};

TEST_F(SavedDatesTest, EveryDateIsSavedWithItsZoneAndOldOnesWithoutReadAsUtc) {
  MetaCtx().purchasedProducts().products["shop_gold_1"] = {DateTime::UtcNow()};
  const std::vector<DateTime> before = EventDates();
  ASSERT_FALSE(before.empty());
  game.Quit();
  EXPECT_THAT(DatesWithoutZone(), IsEmpty());
  EXPECT_THAT(File().Execute(R"(select "Date" from "DatabaseItem")"),
              Each(Each(MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"))));

  // An older game wrote the events' dates without a zone.
  const std::string meta = File().Execute(R"(select "Data" from "DatabaseItem" where "Key" = 'meta_data')").at(0).at(0);
  // For keys that end in Date, "2026-01-02T00:00:00Z" becomes "2026-01-02T00:00:00"; the check
  // below makes sure that something was replaced.
  const std::string old = std::regex_replace(meta, std::regex(R"((Date":"[^"]*)Z")"), "$1\"");
  ASSERT_NE(old, meta);
  File().Execute(R"(update "DatabaseItem" set "Data" = ? where "Key" = 'meta_data')", {old});
  game.Launch();
  game.Start();
  EXPECT_EQ(EventDates(), before);
  game.Quit();
  EXPECT_THAT(DatesWithoutZone(), IsEmpty());
}

}  // namespace
}  // namespace kivo
