/*
 * Hands the game's channels and notifications to the platform's notification center. A one-way
 * flag keeps the order of calls: Initialize sets it, and the operations check it, either directly
 * or by reaching the center through Platform().
 */
#include "services/app/game_notifications_manager.h"

#include "core/singleton.h"
#include "platform/notification_center.h"

namespace kivo {
namespace {

// Styles and privacy modes are numbered like the platform's importances and visibilities.
NotificationChannel ForPlatform(const GameNotificationChannel& channel) {
  // The two casts copy the raw numbers, so Popup arrives as importance 4 and Secret as visibility
  // -1. Renumbering an enum on either side would change the meaning without a compile error.
  return {.id = channel.id,
          .name = channel.name,
          .description = channel.description,
          .importance = static_cast<NotificationChannel::Importance>(channel.style),
          .canBypassDoNotDisturb = channel.highPriority,
          .canShowBadge = channel.showsBadge,
          .enableLights = channel.showLights,
          .enableVibration = channel.vibrates,
          .lockScreenVisibility = static_cast<NotificationChannel::Visibility>(channel.privacy),
          .vibrationPattern = channel.vibrationPattern};
}

}  // namespace

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
  // The flag is set before anything else because Platform() below already insists on it. A second
  // call throws before it touches a channel.
  if (std::exchange(initialized_, true)) throw Error("NotificationsManager already initialized.");
  // front() needs an element; an empty list sets no default and registers nothing, yet still
  // counts as initialized.
  if (!channels.empty()) Platform().SetDefaultChannel(channels.front().id);
  for (const GameNotificationChannel& channel : channels) Platform().RegisterChannel(ForPlatform(channel));
}

void GameNotificationsManager::RequireInitialized() const {
  if (!initialized_) throw Error("Must call Initialize() first.");
}

NotificationCenter& GameNotificationsManager::Platform() const {
  RequireInitialized();
  return Singleton<NotificationCenter>();
}

LocalNotification GameNotificationsManager::CreateNotification() const {
  RequireInitialized();
  return {};
}

void GameNotificationsManager::ScheduleNotification(LocalNotification& notification) {
  Platform().Schedule(notification);
}

void GameNotificationsManager::CancelAllNotifications() { Platform().CancelAllScheduled(); }

void GameNotificationsManager::DismissAllNotifications() { Platform().DismissAllDisplayed(); }

}  // namespace kivo
