/*
 * Runs the real app services and reads back what they wrote to the local report files. The
 * analytics tests follow installs, event parameters, sessions and stored play time; the crash
 * tests build their own SdkAppService and CrashReportingService so that each can choose the result
 * of the dependency check. Sessions depend on both played frames and the wall clock, which
 * StayAway moves while the engine is paused.
 */
#include "services/app/analytics/analytics.h"

#include "frame/services/engine_host_service.h"
#include "platform/sdk/crash_sdk.h"
#include "services/app/crash_reporting_service.h"
#include "services/app/sdk_app_service.h"
#include "services/app/user_service.h"
#include "services/app_services_fixture.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public AppServicesTest {
 protected:
  // The clock jumps between pause and resume, so the gap counts as time away and not as play.
  void StayAway(double seconds) {
    engine.SetPaused(true);
    Singleton<WallClock>().simulated = DateTime::UtcNow().AddSeconds(seconds);
    engine.SetPaused(false);
  }
};

TEST_F(AnalyticsTest, AFreshInstallationReportsItselfOnceAndKeepsItsId) {
  Start();
  const std::string userId = AppServices::UserService().GetUserId();
  EXPECT_THAT(userId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_TRUE(AppServices::UserService().IsNewInstall());
  Restart();
  EXPECT_EQ(AppServices::UserService().GetUserId(), userId);
  EXPECT_FALSE(AppServices::UserService().IsNewInstall());

  EXPECT_THAT(Events("install"), ElementsAre(Json::Object()));
  // The restart falls in the same session, so it adds no second login. Install took event index 1
  // and login 2.
  ASSERT_EQ(Events("login").size(), 1u);
  const Json login = Events("login").front();
  EXPECT_EQ(login.At("user_id"), Json(userId));
  EXPECT_EQ(login.At("event_index"), Json("2"));
  EXPECT_EQ(login.At("session_index"), Json("1"));
  EXPECT_EQ(login.At("att_status"), Json("AUTHORIZED"));
}

TEST_F(AnalyticsTest, ParametersAreWrittenByTypeAndWinOverThePayloadThatFollowsThem) {
  Start();
  IAnalyticsService& analytics = AppServices::Analytics();
  analytics.AddToPayload("is_prod", [] { return "too late"; });
  analytics.TrackMMPEvent("milestone");
  analytics.TrackCustomEvent(
      "sale",
      {{"single", 2.5f}, {"double", 1234.567}, {"half", 0.125}, {"int", 7}, {"text", "x"}, {"session_index", 99}});

  // This event goes out bare and takes no event index, so sale gets 3 after install and login.
  EXPECT_THAT(Events("milestone"), ElementsAre(Json::Object()));
  const auto sale = FromJson<OrderedMap<std::string, std::string>>(Events("sale").at(0));
  EXPECT_THAT(sale.Keys(), ElementsAre("single", "double", "half", "int", "text", "session_index", "user_id",
                                       "install_date", "build_no", "is_prod", "att_status", "event_index",
                                       "local_timestamp", "user_tz", "session_time", "total_duration"));
  // Fractions get two decimals with the half rounded up, so 0.125 gives 0.13; integers get none.
  // The caller's session_index of 99 stands in place of the payload's own, and is_prod keeps its
  // first provider.
  const std::pair<const char*, const char*> expected[] = {
      {"single", "2.50"}, {"double", "1234.57"},   {"half", "0.13"},    {"int", "7"},
      {"text", "x"},      {"session_index", "99"}, {"is_prod", "True"}, {"event_index", "3"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(sale.At(key), text) << key;
}

TEST_F(AnalyticsTest, ASessionEndsAfterTwentyMinutesAway) {
  Start();
  IAnalyticsService& analytics = AppServices::Analytics();
  Play(2);
  // The limit is 1200 seconds: 1199 keeps the session and its two played seconds, while 1201 opens
  // a second one whose duration starts from zero. The total runs on across both, 2 + 1.
  StayAway(1199);
  EXPECT_EQ(analytics.GetSessionIndex(), 1);
  EXPECT_NEAR(analytics.GetSessionDuration(), 2, 0.05);

  StayAway(1201);
  Play(1);
  EXPECT_EQ(analytics.GetSessionIndex(), 2);
  EXPECT_NEAR(analytics.GetSessionDuration(), 1, 0.05);
  EXPECT_NEAR(analytics.GetTotalDuration(), 3, 0.05);
  EXPECT_EQ(Events("login").size(), 2u);
}

TEST_F(AnalyticsTest, AVeteransPlayTimeStillGrowsAndIsStoredBeforeTheLastSave) {
  AppServices::Initialize();
  ICorePersistenceService& stored = AppServices::CorePersistenceService();
  // A float near 600,000 moves in steps of 0.0625, so adding a short frame's time to one would
  // change nothing. The total has to be kept more finely for the ten seconds to arrive.
  stored.Set("total_duration", 600'000.0);
  AppServices::Gdpr().SetConsent(true);
  Play(10);
  engine.ShutDown();  // the services themselves are not destroyed here
  EXPECT_NEAR(stored.Get("total_duration", 0.0), 600'010, 0.1);
  EXPECT_EQ(stored.Get("session_save", DateTime()), DateTime::UtcNow());
}

// The services around a dependency check whose outcome the test decides.
class CrashReportingTest : public AppServicesTest {
 protected:
  void StartWith(DependencyStatus status) {
    AppServices::Initialize();
    auto& ownApp = AppServices::GetService<SdkAppService>();
    ownApp.onReady.Clear();
    // The result is in the future before OnInit runs, yet the service takes it up only in a later
    // frame, so callers cannot count on readiness right after OnInit.
    std::promise<DependencyStatus> check;
    check.set_value(status);
    sdkApp_.emplace(AppServices::EngineHost(), check.get_future());
    crashes_.emplace(*sdkApp_, AppServices::UserService());
    sdkApp_->OnInit();
    EXPECT_FALSE(sdkApp_->IsReady());
    Frames();
  }

  static std::vector<Json> Reported() { return Singleton<LocalReports>().Read(CrashSdk::kReport); }

  // Declared before the crash service, which is built from it, so that it is destroyed after it.
  std::optional<SdkAppService> sdkApp_;
  std::optional<CrashReportingService> crashes_;
};

TEST_F(CrashReportingTest, ReportsTheFirstExceptionAndCountsTheRest) {
  StartWith(DependencyStatus::Available);
  Log::Error("only an error");
  Log::Exception(Error("first"), "Bird::OnUpdate");
  Log::Exception(Error("second"), "Bird::OnUpdate");
  TakeErrors();

  const std::vector<Json> lines = Reported();
  // The second exception adds no line of its own and only raises numberOfExceptions to 2.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].At("message"), Json("App initialized"));
  EXPECT_EQ(lines[2].At("message"), Json("First exception in session.\nLog: first | Stacktrace: Bird::OnUpdate"));
  EXPECT_EQ(lines[2].At("keys").At("user_id"), Json(AppServices::UserService().GetUserId()));
  EXPECT_EQ(Singleton<CrashSdk>().CustomKeys().At("numberOfExceptions"), Json("2"));

  bool lateHandlerRan = false;
  sdkApp_->OnReady(*crashes_, [&] { lateHandlerRan = true; });
  EXPECT_TRUE(lateHandlerRan);
}

TEST_F(CrashReportingTest, ReportsNothingAfterAFailedCheck) {
  StartWith(DependencyStatus::UnavailablePermission);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UnavailablePermission")));
  // The message still reaches the log with its parameters, but no report line is written.
  crashes_->Exception("broken", {{"level", 3}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level=3")));
  EXPECT_THAT(Reported(), testing::IsEmpty());
}

// Everything up to the service's own frame and the blank line after it is cut. If nothing follows,
// that frame is kept; a lone line without it gives an empty text.
TEST(CrashStack, StartsAtTheFirstCallerOutsideTheService) {
  EXPECT_EQ(CrashReportingService::CallersOf("a\nb\nCrashReportingService::Log\n\nBird::Fly\nmain"), "Bird::Fly\nmain");
  EXPECT_EQ(CrashReportingService::CallersOf("a\nb\nCrashReportingService::Log"), "CrashReportingService::Log");
  EXPECT_EQ(CrashReportingService::CallersOf("a"), "");
}

}  // namespace
}  // namespace kivo
