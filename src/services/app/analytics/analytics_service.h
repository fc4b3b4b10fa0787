// Adds the global payload to events, numbers them, and hands them to the SDK adapters in order.
#pragma once

#include <memory>
#include <optional>

#include "frame/services/service.h"
#include "services/app/analytics/analytics.h"
#include "services/app/analytics/session_manager.h"

namespace kivo {

class IAttService;

// Custom events sent before OnInit still reach the adapters and use up an index, but lack the
// fields that AddPayloads sets.
class AnalyticsService final : public AbstractService, public IAnalyticsService {
 public:
  AnalyticsService(ICorePersistenceService& corePersistence, IAttService& attService, IEngineHostService& engineHost,
                   AnalyticsAdapters adapters);

  void OnInit() override;
  void OnDestroy() override;

  void TrackCustomEvent(const std::string& eventName, EventData eventData = {}) override;
  void TrackMMPEvent(const std::string& eventName) override;
  void AddToPayload(const std::string& key, std::function<Value()> value) override;
  const Payload& GetPayload() const override { return payloadData_; }
  const AnalyticsSettings* GetSettings() const override { return settings_.get(); }
  // During the "login" event sent from the session manager's constructor the optional is still
  // empty, so this gives 0; the payload functions read the manager directly and give the real
  // index.
  int GetSessionIndex() const override { return sessionManager_ ? sessionManager_->GetSessionIndex() : 0; }
  float GetSessionDuration() const override { return sessionManager_ ? sessionManager_->GetSessionDuration() : 0; }
  float GetTotalDuration() const override { return sessionManager_ ? sessionManager_->GetTotalDuration() : 0; }

 private:
  void AddPayloads();

  ICorePersistenceService& corePersistence_;
  IAttService& attService_;
  IEngineHostService& engineHost_;
  AnalyticsAdapters adapters_;
  // Null when the asset is missing; the constructor logs that and the service carries on.
  std::shared_ptr<const AnalyticsSettings> settings_;
  Payload payloadData_;
  // Empty until OnInit, since creating it can send an event through this service. Functions in
  // payloadData_ point into it, so it must not be replaced while they are in use.
  std::optional<SessionManager> sessionManager_;
  int eventIndex_;  // that of the next custom event
};

}  // namespace kivo
