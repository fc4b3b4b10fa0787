/*
 * Keeps the session's index, its length and the total play time in memory, adding to them each
 * frame and saving them on pause, on quit and when a session begins. Start-up and each return from
 * a pause go through SessionCheck, which reads the saved values back and uses the time since the
 * last save to choose between carrying on and a new session.
 */
#include "services/app/analytics/session_manager.h"

#include "engine/object/time.h"
#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/dbg.h"
#include "platform/device.h"
#include "services/app/analytics/analytics.h"

namespace kivo {

SessionManager::SessionManager(ICorePersistenceService& corePersistence, IAnalyticsService& analyticsService,
                               IEngineHostService& engineHost)
    : corePersistence_(corePersistence), analyticsService_(analyticsService) {
  engineHost.AddUpdateListener({this, &SessionManager::OnUpdate});
  engineHost.AddPauseListener({this, &SessionManager::OnPause});
  // The last full save comes after the quit notice but before the services are destroyed.
  engineHost.AddApplicationQuitListener({this, &SessionManager::SessionSave});

  // Added before SessionCheck so that a "login" event sent from there carries them. The functions
  // hold this object's address, so it must stay where it is; copying is deleted.
  analyticsService.AddToPayload(CoreKeys::kSessionIndex, [this] { return GetSessionIndex(); });
  analyticsService.AddToPayload(CoreKeys::kSessionTime, [this] { return GetSessionDuration(); });
  analyticsService.AddToPayload(CoreKeys::kTotalDuration, [this] { return GetTotalDuration(); });
  SessionCheck();
}

void SessionManager::SessionCheck() {
  // On return from a pause this replaces the values in memory with those that the pause saved.
  sessionIndex_ = corePersistence_.Get(CoreKeys::kSessionIndex, 0);
  sessionTime_ = corePersistence_.Get(CoreKeys::kSessionTime, 0.0);
  totalDuration_ = corePersistence_.Get(CoreKeys::kTotalDuration, 0.0);
  const TimeSpan away = DateTime::Now() - corePersistence_.Get(CoreKeys::kSessionSave, DateTime());

  // Exactly 1200 seconds away still continues the session; 1201 begins a new one. If the clock was
  // set back, the time is negative and the session continues.
  const bool isNew = away.TotalSeconds() > SESSION_THRESHOLD_TIME;
  if (isNew) {
    ++sessionIndex_;
    sessionTime_ = 0;
    // The index and time are changed first, so the event already belongs to the new session. The
    // total is not reset.
    SendLoginEvent();
    // Saved at once, or a run that ended without another save would leave the old index to be
    // counted up to the same number again.
    SessionSave();
  }
  Dbg::Log(fmt::format("{}  [{{index : {},{{time : {}}}]", isNew ? "New session!" : "Session recovered!", sessionIndex_,
                       GetSessionDuration()));
}

void SessionManager::SessionSave() {
  corePersistence_.Set(CoreKeys::kSessionIndex, sessionIndex_);
  corePersistence_.Set(CoreKeys::kSessionTime, sessionTime_);
  corePersistence_.Set(CoreKeys::kTotalDuration, totalDuration_);
  // SessionCheck measures the time away from this moment, so it has to be written with every save.
  corePersistence_.Set(CoreKeys::kSessionSave, DateTime::Now());
}

void SessionManager::SendLoginEvent() {
  const DeviceInfo device = ReadDeviceInfo();
  analyticsService_.TrackCustomEvent("login", {{"battery_level", device.batteryLevel},
                                               {"battery_status", device.batteryStatus},
                                               {"device_model", device.model},
                                               {"device_type", device.type},
                                               {"device_unique_identifier", DeviceUniqueIdentifier()},
                                               {"graphics_memory_size", device.graphicsMemoryMegabytes},
                                               {"operating_system", device.operatingSystem},
                                               {"system_memory_size", device.systemMemoryMegabytes}});
}

// The time added here is lost if the game ends before the next SessionSave.
void SessionManager::OnUpdate() {
  sessionTime_ += Time::Delta();
  totalDuration_ += Time::Delta();
}

}  // namespace kivo
