/*
 * Ties the reminders to the engine host's pause and quit signals. Both end in OnPause, which
 * clears the old reminders and, when the player leaves, schedules new ones from the configuration.
 */
#include "services/game/notification_handler_service.h"

#include "entities/contexts.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/random_utils.h"
#include "services/app/notification_service.h"

namespace kivo {
namespace {

constexpr float kShortestDelay = 60;

}  // namespace

void NotificationHandlerService::OnInit() {
  engineHost_.AddPauseListener({this, &NotificationHandlerService::OnPause});
  engineHost_.AddApplicationQuitListener({this, &NotificationHandlerService::OnAppQuit});
  // Starting up counts as coming back, which clears reminders left over from an earlier run.
  OnPause(false);
  AbstractService::OnInit();
}

void NotificationHandlerService::OnDestroy() {
  engineHost_.RemovePauseListener({this, &NotificationHandlerService::OnPause});
  engineHost_.RemoveApplicationQuitListener({this, &NotificationHandlerService::OnAppQuit});
  AbstractService::OnDestroy();
}

void NotificationHandlerService::OnPause(bool paused) {
  // Clearing comes first in both directions, so a pause followed by a quit replaces the reminders
  // instead of doubling them.
  notifications_.CancelAllNotifications();
  notifications_.DismissAllNotifications();
  if (paused) SetNotifications();
}

void NotificationHandlerService::SetNotifications() {
  NotificationOptions icons;
  icons.smallIcon = "icon_0";
  icons.largeIcon = "icon_1";
  for (ConfigEntity& config : ConfigCtx().GetGroup(ConfigMatcher::NotificationConfig)) {
    const auto& [titles, body, duration] = config.notificationConfig();
    const std::string title = RandomUtils::RandomElement(titles);
    // The bound itself is excluded: 60 seconds is skipped, 61 is scheduled.
    if (duration > kShortestDelay)
      notifications_.SendNotification(title, body, DateTime::Now().AddSeconds(duration), icons);
  }
}

}  // namespace kivo
