/*
 * Keeps notifications in a list sorted by delivery time, which a single background thread works
 * through from the front. Schedule and CancelAllScheduled change the list under the mutex and
 * signal the thread, which then looks again at what is due next. What it has shown moves to a
 * second list, until that is dismissed.
 */
#include "platform/notification_center.h"

#include <chrono>

#include "core/singleton.h"
#include "platform/desktop.h"

namespace kivo {
namespace {

using Clock = std::chrono::system_clock;

// The system clock counts nanoseconds, and so reaches only some 290 years either side of 1970.
Clock::time_point OnSystemClock(DateTime time) {
  // Beyond this range the conversion to the clock's ticks would overflow. A time before 1970
  // becomes 0 and so is due at once.
  constexpr auto kReach = std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count();
  return Clock::time_point(std::chrono::seconds(std::clamp<int64_t>(time.UnixSeconds(), 0, kReach)));
}

}  // namespace

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
  const std::string id = channel.id;
  channels_.Set(id, std::move(channel));
}

void NotificationCenter::Schedule(LocalNotification& notification) {
  if (notification.group.empty()) notification.group = defaultChannel_;
  const NotificationChannel* channel = channels_.Find(notification.group);
  if (!channel) throw Error("There is no notification channel '{}'", notification.group);
  if (!notification.id) notification.id = ++lastId_;
  if (channel->importance == NotificationChannel::Importance::None) return;

  const std::scoped_lock lock(mutex_);
  // Among equal times the new one goes last, so they are shown in the order they were scheduled.
  scheduled_.insert(
      std::ranges::upper_bound(scheduled_, notification.deliveryTime, {}, &LocalNotification::deliveryTime),
      notification);
  scheduleChanged_.notify_one();
  // The thread stays joinable once started, so later calls do not start a second one.
  if (const Desktop& desktop = Singleton<Desktop>(); desktop.IsConnected() && !courier_.joinable()) {
    courier_ = std::jthread([this, desktop](const std::stop_token& stop) { DeliverWhenDue(stop, desktop); });
  }
}

void NotificationCenter::CancelAllScheduled() {
  const std::scoped_lock lock(mutex_);
  scheduled_.clear();
  scheduleChanged_.notify_one();
}

void NotificationCenter::DismissAllDisplayed() {
  const std::scoped_lock lock(mutex_);
  displayed_.clear();
}

std::vector<LocalNotification> NotificationCenter::Scheduled() const {
  const std::scoped_lock lock(mutex_);
  return scheduled_;
}

std::vector<LocalNotification> NotificationCenter::Displayed() const {
  const std::scoped_lock lock(mutex_);
  return displayed_;
}

void NotificationCenter::DeliverWhenDue(const std::stop_token& stop, const Desktop& desktop) {
  std::unique_lock lock(mutex_);
  while (scheduleChanged_.wait(lock, stop, [this] { return !scheduled_.empty(); })) {
    const DateTime due = scheduled_.front().deliveryTime;
    const auto anotherIsNext = [&] { return scheduled_.empty() || scheduled_.front().deliveryTime != due; };
    // False means that the time has come or a stop was requested; true means that the front has
    // changed, so the wait starts over.
    if (scheduleChanged_.wait_until(lock, stop, OnSystemClock(due), anotherIsNext)) continue;
    // A stop also ends the wait early, and must not show a notification before its time.
    if (stop.stop_requested()) return;

    desktop.ShowNotice(scheduled_.front().title, scheduled_.front().body);
    displayed_.push_back(std::move(scheduled_.front()));
    scheduled_.erase(scheduled_.begin());
  }
}

}  // namespace kivo
