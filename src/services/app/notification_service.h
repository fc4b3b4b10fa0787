// Local notifications on the game's three channels, behind the player's switch.
#pragma once

#include <optional>
#include <string>

#include "core/date_time.h"
#include "frame/services/service.h"

namespace kivo {

class GameNotificationsManager;
class ICorePersistenceService;

struct NotificationOptions {
  // Left unset, it is handed on unset, which is not the same as a badge of 0.
  std::optional<int> badgeNumber;
  // Names one of the channels that NotificationService::OnInit registers: "default", "news" or
  // "reminder".
  std::string channelId = "reminder";
  std::string smallIcon;
  std::string largeIcon;
};

// Sending returns no id, so callers cannot withdraw a single notification here; cancelling and
// dismissing work on all of them at once.
class INotification {
 public:
  virtual ~INotification() = default;

  // Does nothing while the switch is off.
  virtual void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                const NotificationOptions& options = {}) = 0;
  virtual void CancelAllNotifications() = 0;   // those still to come
  virtual void DismissAllNotifications() = 0;  // those on display
  // The choice is saved and so outlasts the run.
  virtual void EnableNotifications(bool val) = 0;
  virtual bool isNotificationsEnable() const = 0;
  // Whatever is scheduled directly on the manager goes past the player's switch.
  virtual GameNotificationsManager& GetNotificationManager() const = 0;
};

class NotificationService final : public AbstractService, public INotification {
 public:
  explicit NotificationService(ICorePersistenceService& corePersistence);

  void OnInit() override;
  void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                        const NotificationOptions& options = {}) override;
  void CancelAllNotifications() override;
  void DismissAllNotifications() override;
  void EnableNotifications(bool val) override;
  bool isNotificationsEnable() const override { return isNotificationsEnabled_; }
  GameNotificationsManager& GetNotificationManager() const override { return *notificationManager_; }

 private:
  // Held by reference, so it must outlive this service.
  ICorePersistenceService& corePersistence_;
  // Exists from construction on, but its operations throw until OnInit has initialized it.
  Ref<GameNotificationsManager> notificationManager_;
  // False until OnInit loads the saved choice, so anything sent before that is dropped.
  bool isNotificationsEnabled_ = false;
};

}  // namespace kivo
