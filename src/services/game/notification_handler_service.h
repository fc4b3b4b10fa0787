// Schedules the configured reminders whenever the player leaves, and withdraws them when the player is back.
#pragma once

#include "frame/services/service.h"

namespace kivo {

class IEngineHostService;
class INotification;

class NotificationHandlerService final : public AbstractService {
 public:
  NotificationHandlerService(INotification& notifications, IEngineHostService& engineHost)
      : notifications_(notifications), engineHost_(engineHost) {}

  void OnInit() override;
  void OnDestroy() override;

  // One for each NotificationConfig that is due in more than a minute.
  void SetNotifications();

 private:
  void OnPause(bool paused);
  void OnAppQuit() { OnPause(true); }

  INotification& notifications_;
  IEngineHostService& engineHost_;
};

}  // namespace kivo
