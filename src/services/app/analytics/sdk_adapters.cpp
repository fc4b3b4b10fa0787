/*
 * Starts the analytics SDKs and passes events on to the attribution SDK as plain text. That SDK
 * reports back to a listener, so its adapter creates an object with a callback component, and the
 * component does the starting. The other two adapters prepare their SDK with the build name or the
 * tracking consent.
 */
#include "services/app/analytics/sdk_adapters.h"

#include "core/app_info.h"
#include "core/singleton.h"
#include "engine/object/object.h"
#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/util/dbg.h"
#include "services/app/analytics/analytics_settings.h"
#include "services/app/att_service.h"
#include "services/game/number_extensions.h"

namespace kivo {
namespace {

std::string ParameterText(const Value& value) {
  if (!value.Is<float>() && !value.Is<double>()) return value.ToText();
  // Grouped writes two decimals with thousands separators, which are then removed: 1234.5 becomes
  // "1,234.50" and then "1234.50".
  return ReplaceAll(NumberExtensions::Grouped(value.ToNumber(), 2), ",", "");
}

}  // namespace

void AttributionSdkAdapter::Initialize() { Object::Create("Attribution Callbacks").Add<AttributionSdkCallbacks>(); }

void AttributionSdkAdapter::TrackCustomEvent(const std::string& eventName, const EventData& eventData) {
  OrderedMap<std::string, std::string> texts;
  for (const auto& [key, value] : eventData) texts.Set(key, ParameterText(value));
  Singleton<AttributionSdk>().SendEvent(eventName, texts);
}

void AttributionSdkAdapter::TrackMMPEvent(const std::string& eventName) {
  Singleton<AttributionSdk>().SendEvent(eventName, {});
}

void AttributionSdkCallbacks::OnAwake() {
  const auto settings = AnalyticsSettings::Instance();
  const std::string devKey = settings ? settings->attributionDevKey : "";
  if (devKey.empty()) {
    Dbg::Log("The attribution id is missing", "FF0000");
  } else {
    Dbg::Log("Initialization of the attribution adapter");
  }
  // The component is registered as the listener before Start, so that the SDK's first answers
  // already have somewhere to go.
  Singleton<AttributionSdk>().Init(devKey, "", this);
  Singleton<AttributionSdk>().Start();
}

void AttributionSdkCallbacks::OnConversionDataSuccess(const std::string& conversionData) {
  // __func__ passes the callback's own name, which tells the log entries apart.
  Singleton<AttributionSdk>().WriteLog(__func__, conversionData);
}

void AttributionSdkCallbacks::OnConversionDataFail(const std::string& error) {
  Singleton<AttributionSdk>().WriteLog(__func__, error);
}

void AttributionSdkCallbacks::OnAppOpenAttribution(const std::string& attributionData) {
  Singleton<AttributionSdk>().WriteLog(__func__, attributionData);
}

void AttributionSdkCallbacks::OnAppOpenAttributionFailure(const std::string& error) {
  Singleton<AttributionSdk>().WriteLog(__func__, error);
}

void GameStatsSdkAdapter::Initialize() {
  std::string build = Singleton<AppInfo>().version;
  // Version 1.4 with variant b gives "1.4_b"; without a variant the version stands alone.
  if (const auto variant = corePersistence_.Get<std::string>(CoreKeys::kAbTestVariant); !variant.empty())
    build += "_" + variant;

  GameStatsSdk& sdk = Singleton<GameStatsSdk>();
  // The two lists run in parallel: the build at an index belongs to the platform at the same
  // index. The reference binding makes the assignment below change the SDK's own settings, which
  // has to happen before Initialize.
  auto& [platforms, builds] = sdk.settings;
  if (const auto android = std::ranges::find(platforms, GameStatsSdk::Platform::Android); android != platforms.end()) {
    At(builds, android - platforms.begin(), "The list of builds") = build;
  }
  sdk.Initialize();
}

void SocialSdkAdapter::Initialize() {
  SocialSdk& sdk = Singleton<SocialSdk>();
  if (sdk.IsInitialized()) return sdk.ActivateApp();
  // The consent is read when the SDK calls back, not when Init is called. The function holds this
  // adapter, which must therefore live until then.
  sdk.Init([this, &sdk] {
    sdk.ActivateApp();
    sdk.SetAdvertiserTrackingEnabled(attService_.GetAuthorizationTrackingStatus() == AttStatus::AUTHORIZED);
  });
}

// Two of the adapters keep references to these services, which must outlive them.
AnalyticsAdapters MakeSdkAdapters(ICorePersistenceService& corePersistence, IAttService& attService) {
  AnalyticsAdapters adapters;
  adapters.push_back(std::make_unique<AttributionSdkAdapter>());
  adapters.push_back(std::make_unique<GameStatsSdkAdapter>(corePersistence));
  adapters.push_back(std::make_unique<SocialSdkAdapter>(attService));
  return adapters;
}

}  // namespace kivo
