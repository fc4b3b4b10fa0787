#include "services/app/analytics/session_manager.h"

#include "engine/object/time.h"
#include "frame/save/persistence.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/dbg.h"
#include "platform/device.h"
#include "services/app/analytics/analytics.h"

namespace kivo {
namespace {

// The counters go by the same names in core persistence and in the payload.
constexpr auto kSessionIndex = "session_index";
constexpr auto kSessionTime = "session_time";
constexpr auto kTotalDuration = "total_duration";
constexpr auto kSessionSave = "session_save";

}  // namespace

SessionManager::SessionManager(ICorePersistenceService& corePersistence, IAnalyticsService& analyticsService,
                               IEngineHostService& engineHost)
    : corePersistence_(corePersistence), analyticsService_(analyticsService) {
  engineHost.AddUpdateListener({this, &SessionManager::OnUpdate});
  engineHost.AddPauseListener({this, &SessionManager::OnPause});
  // The last full save comes after the quit notice but before the services are destroyed.
  engineHost.AddApplicationQuitListener({this, &SessionManager::SessionSave});

  analyticsService.AddToPayload(kSessionIndex, [this] { return GetSessionIndex(); });
  analyticsService.AddToPayload(kSessionTime, [this] { return GetSessionDuration(); });
  analyticsService.AddToPayload(kTotalDuration, [this] { return GetTotalDuration(); });
  SessionCheck();
}

void SessionManager::SessionCheck() {
  sessionIndex_ = corePersistence_.Get(kSessionIndex, 0);
  sessionTime_ = corePersistence_.Get(kSessionTime, 0.0);
  totalDuration_ = corePersistence_.Get(kTotalDuration, 0.0);
  const TimeSpan away = DateTime::Now() - corePersistence_.Get(kSessionSave, DateTime());

  const bool isNew = away.TotalSeconds() > SESSION_THRESHOLD_TIME;
  if (isNew) {
    ++sessionIndex_;
    sessionTime_ = 0;
    SendLoginEvent();
    SessionSave();
  }
  Dbg::Log(fmt::format("{}  [{{index : {},{{time : {}}}]", isNew ? "New session!" : "Session recovered!", sessionIndex_,
                       GetSessionDuration()));
}

void SessionManager::SessionSave() {
  corePersistence_.Set(kSessionIndex, sessionIndex_);
  corePersistence_.Set(kSessionTime, sessionTime_);
  corePersistence_.Set(kTotalDuration, totalDuration_);
  corePersistence_.Set(kSessionSave, DateTime::Now());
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

void SessionManager::OnUpdate() {
  sessionTime_ += Time::Delta();
  totalDuration_ += Time::Delta();
}

}  // namespace kivo
