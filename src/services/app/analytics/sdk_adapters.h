// The adapters of the three analytics SDKs. Only the attribution SDK is sent events; the others are just started.
#pragma once

#include "engine/object/component.h"
#include "platform/sdk/analytics_sdks.h"
#include "services/app/analytics/analytics.h"

namespace kivo {

class IAttService;
class ICorePersistenceService;

class AttributionSdkAdapter final : public IAnalyticsAdapter {
 public:
  void Initialize() override;
  void TrackCustomEvent(const std::string& eventName, const EventData& eventData) override;
  void TrackMMPEvent(const std::string& eventName) override;
};

// Starts the attribution SDK when it wakes, and passes what the SDK tells it to the SDK's own log.
class AttributionSdkCallbacks final : public Component, public IAttributionListener {
 public:
  void OnAwake() override;
  void OnConversionDataSuccess(const std::string& conversionData) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& attributionData) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;
};

class GameStatsSdkAdapter final : public IAnalyticsAdapter {
 public:
  explicit GameStatsSdkAdapter(ICorePersistenceService& corePersistence) : corePersistence_(corePersistence) {}
  void Initialize() override;

 private:
  ICorePersistenceService& corePersistence_;
};

class SocialSdkAdapter final : public IAnalyticsAdapter {
 public:
  explicit SocialSdkAdapter(IAttService& attService) : attService_(attService) {}
  void Initialize() override;

 private:
  IAttService& attService_;
};

// All three, in the order in which they start and hear events.
AnalyticsAdapters MakeSdkAdapters(ICorePersistenceService& corePersistence, IAttService& attService);

}  // namespace kivo
