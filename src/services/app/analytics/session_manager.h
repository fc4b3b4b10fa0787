// Counts play sessions and measures play time. A session ends when the player stays away for more than 20 minutes,
// and each begins with a "login" event.
#pragma once

#include "core/ref.h"

namespace kivo {

class IAnalyticsService;
class ICorePersistenceService;
class IEngineHostService;

class SessionManager : public Tracked {
 public:
  static constexpr double SESSION_THRESHOLD_TIME = 1200;  // seconds

  SessionManager(ICorePersistenceService& corePersistence, IAnalyticsService& analyticsService,
                 IEngineHostService& engineHost);
  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

  void SessionSave();

  int GetSessionIndex() const { return sessionIndex_; }
  float GetSessionDuration() const { return static_cast<float>(sessionTime_); }
  float GetTotalDuration() const { return static_cast<float>(totalDuration_); }

 private:
  void SessionCheck();
  void SendLoginEvent();
  void OnUpdate();
  void OnPause(bool paused) { paused ? SessionSave() : SessionCheck(); }

  ICorePersistenceService& corePersistence_;
  IAnalyticsService& analyticsService_;
  int sessionIndex_ = 0;

  // After three days of play a float is too coarse to take a frame's time.
  double sessionTime_ = 0;
  double totalDuration_ = 0;
};

}  // namespace kivo
