/*
 * Turns each SDK call into one line of that SDK's local report, through Report. Besides that, only
 * two calls answer their caller: AttributionSdk::Start notifies the listener given to Init, and
 * SocialSdk::Init runs its callback. Both do so before they return.
 */
#include "platform/sdk/analytics_sdks.h"

#include "core/codec.h"
#include "core/singleton.h"
#include "platform/local_reports.h"

namespace kivo {
namespace {

void Report(std::string_view name, std::string_view type, std::initializer_list<Json::Member> details = {}) {
  Singleton<LocalReports>().Append(name, type, Json::Object(details));
}

}  // namespace

void AttributionSdk::Init(const std::string& devKey, const std::string& appId, Ref<IAttributionListener> listener) {
  listener_ = std::move(listener);
  Report(kReport, "init", {{"has_dev_key", !devKey.empty()}, {"app_id", appId}});
}

void AttributionSdk::Start() {
  Report(kReport, "start");
  // Without a listener, as before Init, only the report line is written. The listener gets its
  // data as JSON text.
  if (listener_) listener_->OnConversionDataSuccess(R"({"status":"organic"})");
}

void AttributionSdk::SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) {
  Report(kReport, "event", {{"name", name}, {"values", ToJson(values)}});
}

void AttributionSdk::WriteLog(const std::string& source, const std::string& text) {
  Report(kReport, "log", {{"source", source}, {"text", text}});
}

void GameStatsSdk::Initialize() { Report(kReport, "init", {{"builds", ToJson(settings.builds)}}); }

void SocialSdk::Init(const std::function<void()>& onComplete) {
  // Set before the callback runs, so that IsInitialized is already true inside it. The callback
  // must not be empty, since calling an empty std::function throws.
  initialized_ = true;
  Report(kReport, "init");
  onComplete();
}

void SocialSdk::ActivateApp() { Report(kReport, "activate"); }

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  Report(kReport, "advertiser_tracking", {{"enabled", enabled}});
}

}  // namespace kivo
