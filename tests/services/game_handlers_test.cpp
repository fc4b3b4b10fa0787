/*
 * Calls the game's handler services directly, or triggers them by a popup event or a pause, and
 * checks what comes out: analytics events, a CSV file, scheduled reminders and review requests.
 * Level, world, clock and configuration are set by hand first, since the handlers decide by them.
 */
#include "core/app_info.h"
#include "frame/script/function_data.h"
#include "meta/economy_fixture.h"
#include "platform/notification_center.h"
#include "services/app/rate_service.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/play_statistics.h"
#include "services/game/rate_handler_service.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

using GameHandlersTest = EconomyTest;

TEST_F(GameHandlersTest, LevelUpsAreReportedByWorldWithThePayloadOfTheMoment) {
  AnalyticsHandlerService& analytics = GameServices::AnalyticsHandler();
  // The payloads are set up before the bird exists, yet bird_stack lists it: the values are read
  // when an event is sent.
  analytics.SetPayloads();
  MetaEntity& bird = MetaCtx().CreateEntity();
  bird.setBird(true);
  bird.AddUniqueId("robin");
  bird.AddEquipped(0);

  for (const char* world : {"default_world", "xmas_world"}) {
    MetaCtx().ReplaceWorld(world);
    for (const int level : {10, 11}) {
      MetaCtx().ReplacePlayerLevel(level);
      analytics.SendLevelUp();
    }
  }

  const std::vector<Json> events = Events("level_up");
  // The four calls split by world into two level_up and two w_level_up events. level_completed_10
  // comes once although both worlds pass level 10.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].At("w_level"), Json("11"));
  EXPECT_EQ(events[1].At("gold_amt"), Json("10.00"));
  EXPECT_EQ(events[1].At("bird_stack"), Json(R"(["robin"])"));
  EXPECT_EQ(Events("w_level_up").size(), 2u);
  EXPECT_EQ(Events("level_completed_10").size(), 1u);
  EXPECT_TRUE(Events("level_completed_9").empty());
}

TEST_F(GameHandlersTest, PopupsAreReportedOnlyInTheFirstSession) {
  UIPopupLayer::OnPopupOpen()({"shop_popup"});

  Quit();
  // A day away starts a new session, so the second popup goes unreported. The report still holds
  // the event of the first launch.
  Singleton<WallClock>().simulated = DateTime::UtcNow().AddDays(1);
  Launch();
  UIPopupLayer::OnPopupOpen()({"birds_popup"});

  const std::vector<Json> events = Events("ftue");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].At("type"), Json("shop_popup_open"));
}

TEST_F(GameHandlersTest, RewardsAreWrittenAsJson) {
  FunctionData result;
  EXPECT_EQ(AnalyticsHandlerService::GetRewardJson(result), "{}");

  result.Currencies()["gold"] = 100.5;
  result.Birds()["robin"] = 2;
  EXPECT_EQ(AnalyticsHandlerService::GetRewardJson(result), R"({"gold":100.5,"robin":2.0})");
  GameServices::AnalyticsHandler().SendBoxOpenEvent("box", "shop", result);
  // The event puts birds first and writes whole numbers, so 100.5 becomes 100; GetRewardJson puts
  // currencies first and keeps fractions.
  EXPECT_EQ(Events("box_open").at(0).At("rewards"), Json(R"({"robin":2,"gold":100})"));
}

TEST_F(GameHandlersTest, TheLevelTableIsExported) {
  // The file name is made from the current time, so the clock has to be fixed.
  Singleton<WallClock>().simulated = DateTime::FromUnixSeconds(0, DateKind::Utc);
  // The time is the second value here but the last column of the file, rounded to 61.24.
  Stats().levelDict[4] = {4, 61.239f, 3, 9};
  PlayStatistics::ExportStats();
  EXPECT_EQ(ReadFile(Singleton<AppInfo>().dataPath / "LevelStats116444736000000000.csv"),
            "Level, CompletedOrder, TotalCompletedOrder, Time\n4, 3, 9, 61.24\n");
}

TEST_F(GameHandlersTest, RemindersExistOnlyWhileThePlayerIsAway) {
  ConfigManager::LoadJsonData(R"({
      "soon": {"NotificationConfig": {"titles": ["Too soon"], "duration": 60}},
      "later": {"NotificationConfig": {"titles": ["Harvest"], "body": "Ripe!", "duration": 61}}})");
  const NotificationCenter& center = Singleton<NotificationCenter>();

  // A duration of 60 seconds is too short to be scheduled, 61 is enough. The second round shows
  // that resuming cleared the first reminder, as otherwise two would be waiting.
  for (int i = 0; i < 2; ++i) {
    engine.SetPaused(true);
    ASSERT_EQ(center.Scheduled().size(), 1u);
    EXPECT_EQ(center.Scheduled()[0].title, "Harvest");
    EXPECT_NEAR((center.Scheduled()[0].deliveryTime - DateTime::Now()).TotalSeconds(), 61, 0.9);
    engine.SetPaused(false);
    EXPECT_TRUE(center.Scheduled().empty());
  }
}

TEST_F(GameHandlersTest, AReviewIsAskedForAtTheConfiguredLevelOnly) {
  struct CountingStore : IRateService {
    void RequestReview() override { ++requests; }
    int requests = 0;
  } store;
  RateHandlerService handler(store);
  for (const int level : {11, 12, 13}) {
    MetaCtx().ReplacePlayerLevel(level);
    handler.TriggerRate();
    // The count must run 0, 1, 1: asked at level 12 and not again at 13, where a second request
    // would make it 2.
    EXPECT_EQ(store.requests, level >= 12);
  }
}

}  // namespace
}  // namespace kivo
