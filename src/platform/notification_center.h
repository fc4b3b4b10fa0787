// Local notifications: their channels and their schedule. Singleton<NotificationCenter>().
//
// A minimised game runs no frames, so a thread of its own sleeps until the next one is due and shows it on the
// desktop. Without a connected desktop the schedule is only kept. It does not outlive the application.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/date_time.h"
#include "core/ordered_map.h"

namespace kivo {

class Desktop;

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;  // None keeps the channel's notifications from showing
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  Visibility lockScreenVisibility = Visibility::Public;
  std::optional<std::vector<int>> vibrationPattern;
};

struct LocalNotification {
  std::optional<int> id;
  std::string title;
  std::string body;
  std::string group;  // a channel's id; empty for the default channel
  DateTime deliveryTime;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badgeNumber;
};

class NotificationCenter {
 public:
  void RegisterChannel(NotificationChannel channel);
  void SetDefaultChannel(std::string id) { defaultChannel_ = std::move(id); }
  const OrderedMap<std::string, NotificationChannel>& Channels() const { return channels_; }

  // Gives the notification an id if it has none. Throws when its channel is not registered.
  void Schedule(LocalNotification& notification);
  void CancelAllScheduled();

  // Forgets the shown ones. The desktop takes its notices down by itself.
  void DismissAllDisplayed();

  std::vector<LocalNotification> Scheduled() const;
  std::vector<LocalNotification> Displayed() const;

 private:
  void DeliverWhenDue(const std::stop_token& stop, const Desktop& desktop);

  OrderedMap<std::string, NotificationChannel> channels_;
  std::string defaultChannel_;
  int lastId_ = 0;

  mutable std::mutex mutex_;                  // guards the two lists
  std::vector<LocalNotification> scheduled_;  // soonest first
  std::vector<LocalNotification> displayed_;
  std::condition_variable_any scheduleChanged_;
  std::jthread courier_;
};

}  // namespace kivo
