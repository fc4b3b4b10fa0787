/*
 * Schedules local notifications through a manager component on an object of its own, and keeps the
 * player's switch in the core save. OnInit has to run first: it loads the switch and registers the
 * channels, without which the manager throws. The switch gates sending, but not cancelling or
 * dismissing.
 */
#include "services/app/notification_service.h"

#include "engine/object/object.h"
#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/util/dbg.h"
#include "platform/notification_center.h"
#include "services/app/game_notifications_manager.h"

namespace kivo {

NotificationService::NotificationService(ICorePersistenceService& corePersistence)
    : corePersistence_(corePersistence),
      notificationManager_(Object::Create("Notification Manager").Add<GameNotificationsManager>()) {}

void NotificationService::OnInit() {
  // A player who has never touched the switch gets notifications.
  isNotificationsEnabled_ = corePersistence_.Get(CoreKeys::kNotifications, true);
  // The order matters, since the manager makes the first entry its default channel. Fields not
  // given here keep their defaults, such as the Popup style and public visibility.
  notificationManager_->Initialize({{"default", "Default Game Channel", "Generic notifications"},
                                    {"news", "News Channel", "News feed notifications"},
                                    {"reminder", "Reminder Channel", "Reminder notifications"}});
  AbstractService::OnInit();
}

void NotificationService::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                           const NotificationOptions& options) {
  if (!isNotificationsEnabled_) return;
  Dbg::Log(fmt::format("Set Notification title: {0}, body: {1}. deliveryTime: {2}", title, body, deliveryTime.ToIso()),
           "FFFF00");
  LocalNotification notification = notificationManager_->CreateNotification();
  notification.title = title;
  notification.body = body;
  // The channel's id travels in the notification's group field.
  notification.group = options.channelId;
  notification.deliveryTime = deliveryTime;
  notification.smallIcon = options.smallIcon;
  notification.largeIcon = options.largeIcon;
  notification.badgeNumber = options.badgeNumber;
  notificationManager_->ScheduleNotification(notification);
}

void NotificationService::CancelAllNotifications() {
  Dbg::Log("Cancel all notifications!");
  notificationManager_->CancelAllNotifications();
}

void NotificationService::DismissAllNotifications() {
  Dbg::Log("Dismiss all notifications!");
  notificationManager_->DismissAllNotifications();
}

void NotificationService::EnableNotifications(bool val) {
  isNotificationsEnabled_ = val;
  corePersistence_.Set(CoreKeys::kNotifications, val);
  // Switching off also withdraws what was scheduled earlier; switching on again does not bring it
  // back. This goes through the manager, so OnInit must have run.
  if (!val) CancelAllNotifications();
  Dbg::Log(val ? "Enable Notifications" : "Disable Notifications");
}

}  // namespace kivo
