// The game's side of the platform's local notifications. Everything but Initialize throws until that has run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace kivo {

class NotificationCenter;
struct LocalNotification;

struct GameNotificationChannel {
  enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
  enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  bool showsBadge = true;
  bool showLights = false;
  bool vibrates = true;
  bool highPriority = false;
  NotificationStyle style = NotificationStyle::Popup;
  PrivacyMode privacy = PrivacyMode::Public;
  std::optional<std::vector<int>> vibrationPattern;
};

class GameNotificationsManager final : public Component {
 public:
  // Once only. The first channel becomes the default one.
  void Initialize(const std::vector<GameNotificationChannel>& channels);
  bool Initialized() const { return initialized_; }
  NotificationCenter& Platform() const;

  LocalNotification CreateNotification() const;
  void ScheduleNotification(LocalNotification& notification);  // which gets its id here
  void CancelAllNotifications();
  void DismissAllNotifications();

 private:
  void RequireInitialized() const;

  bool initialized_ = false;
};

}  // namespace kivo
