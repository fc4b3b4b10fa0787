/*
 * Checks that one send leaves a single reminder on the platform's schedule, and that switching
 * notifications off empties the schedule and keeps later sends out of it. A last test drives a
 * manager directly, without the service, to pin down its order of calls.
 */
#include "platform/notification_center.h"
#include "services/app/game_notifications_manager.h"
#include "services/app/notification_service.h"
#include "services/app_services_fixture.h"

namespace kivo {
namespace {

using NotificationTest = AppServicesTest;

TEST_F(NotificationTest, SwitchingOffCancelsAndBlocksAcrossRestarts) {
  const auto send = [] {
    AppServices::Notification().SendNotification("Ripe!", "Come back", DateTime::Now().AddSeconds(90));
  };
  Start();
  const NotificationCenter& center = AppServices::Notification().GetNotificationManager().Platform();
  EXPECT_THAT(center.Channels().Keys(), testing::ElementsAre("default", "news", "reminder"));
  send();
  EXPECT_THAT(center.Scheduled(), testing::ElementsAre(testing::Field(&LocalNotification::group, "reminder")));

  AppServices::Notification().EnableNotifications(false);
  // The restart shows that the switch is kept beyond the running services, since nothing switches
  // it off again before the next send.
  Restart();
  send();
  EXPECT_THAT(center.Scheduled(), testing::IsEmpty());
}

TEST_F(NotificationTest, TheManagerIsInitialisedFirstAndOnlyOnce) {
  auto& manager = Object::Create("Manager").Add<GameNotificationsManager>();
  EXPECT_THROW(manager.CancelAllNotifications(), Error);
  manager.Initialize({});
  EXPECT_THROW(manager.Initialize({}), Error);
}

}  // namespace
}  // namespace kivo
