#include "entities/contexts.h"
#include "platform/notification_center.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;

constexpr const char* kYearlyEvent = "qm_event_yearly_xmas";

InGameEventStatus YearlyEventStatus() {
  return MetaCtx().GetEntityWithUniqueId(kYearlyEvent)->inGameEventStatus().value;
}

// Two hours before the calendar ends: whatever lies further ahead than that waits at its last instant.
class CalendarEndTest : public GameTest {
 protected:
  CalendarEndTest() : GameTest({.now = kLateEvening}) {}

  static inline const DateTime kLateEvening = DateTime::FromCivil({9999, 12, 31, 22});
  static inline const DateTime kLast = *DateTime::ParseIso("9999-12-31T23:59:59.9999999Z");
};

TEST_F(CalendarEndTest, RemindersEventsAndTimeAwayStopAtTheLastInstant) {
  game.GetEngine().SetPaused(true);  // reminders in an hour, a day and three days
  std::vector<std::string> due;
  for (const LocalNotification& reminder : Singleton<NotificationCenter>().Scheduled())
    due.push_back(reminder.deliveryTime.ToUtc().ToIso());
  EXPECT_THAT(due, ElementsAre(DateTime::UtcNow().AddSeconds(3'600).ToIso(), kLast.ToIso(), kLast.ToIso()));
  game.GetEngine().SetPaused(false);

  game.Console("tease_xmas_event");
  game.Wait(1.3);
  EXPECT_EQ(YearlyEventStatus(), InGameEventStatus::NotStarted);
  game.Away(3 * 86'400.);
  EXPECT_EQ(DateTime::UtcNow().ToIso(), kLast.ToIso());
  game.Wait(1.3);
  EXPECT_EQ(YearlyEventStatus(), InGameEventStatus::Disabled);  // its window closed with the calendar
  game.Restart(86'400);
  game.Wait(1.3);
  EXPECT_EQ(DateTime::UtcNow().ToIso(), kLast.ToIso());
}

// The first hour of the calendar: what lies further back waits at its first instant.
class CalendarStartTest : public GameTest {
 protected:
  CalendarStartTest() : GameTest({.now = DateTime::FromCivil({1, 1, 1, 1})}) {}
};

TEST_F(CalendarStartTest, AnEventStartedAndEndedByHandDatesItsPastAtTheFirstInstant) {
  game.Console("tease_xmas_event");
  game.Wait(1.3);
  game.Console("start_xmas_event");
  game.Wait(1.3);
  EXPECT_EQ(YearlyEventStatus(), InGameEventStatus::Started);
  game.Console("end_xmas_event");
  game.Wait(1.3);
  EXPECT_EQ(YearlyEventStatus(), InGameEventStatus::Ended);
  const EventMetricsData& metrics = MetaCtx().GetEntityWithUniqueId(kYearlyEvent)->eventMetrics().data;
  EXPECT_EQ(metrics.teaseDate.ToIso(), DateTime().ToIso());
  EXPECT_EQ(metrics.startDate.ToIso(), DateTime().ToIso());
}

}  // namespace
}  // namespace kivo
