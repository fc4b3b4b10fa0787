/*
 * Sends each event to the adapters in turn, after filling in the payload fields that the event
 * lacks. Payload values are functions, called for each custom event, so they give the state at
 * that moment. OnInit must start the adapters and add the payload before it creates the session
 * manager, whose constructor may already send an event.
 */
#include "services/app/analytics/analytics_service.h"

#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/services/settings.h"
#include "frame/util/dbg.h"
#include "services/app/analytics/analytics_settings.h"
#include "services/app/att_service.h"

namespace kivo {
namespace {

int BuildNumber() {
  const auto core = CoreSettings::Instance();
  // Gives 0 when the settings are missing or the text is no integer, and also when it exceeds an
  // int: "3000000000" becomes 0.
  const int64_t number = core ? ParseInteger(core->buildNumber).value_or(0) : 0;
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::string ListParameters(const EventData& eventData) {
  std::vector<std::string> entries;
  // Doubled braces print as single ones, so an entry reads {tutorial_index : 3}.
  for (const auto& [key, value] : eventData) entries.push_back(fmt::format("{{{} : {}}}", key, value.ToText()));
  return Join(entries, ", ");
}

}  // namespace

AnalyticsService::AnalyticsService(ICorePersistenceService& corePersistence, IAttService& attService,
                                   IEngineHostService& engineHost, AnalyticsAdapters adapters)
    : corePersistence_(corePersistence),
      attService_(attService),
      engineHost_(engineHost),
      adapters_(std::move(adapters)),
      settings_(AnalyticsSettings::Instance()),
      eventIndex_(corePersistence.Get(CoreKeys::kEventIndex, 1)) {
  if (!settings_) Dbg::LogError("Could not find Kivo Analytics Settings at Resources/KivoAnalyticsSettings");
}

void AnalyticsService::OnInit() {
  for (const auto& adapter : adapters_) adapter->Initialize();
  AddPayloads();
  sessionManager_.emplace(corePersistence_, *this, engineHost_);
  AbstractService::OnInit();
}

void AnalyticsService::OnDestroy() {
  // The session manager exists only once OnInit has run.
  if (sessionManager_) sessionManager_->SessionSave();
  AbstractService::OnDestroy();
}

void AnalyticsService::AddPayloads() {
  // The build number is worked out once and kept in the function; the status, index and time below
  // are read anew for each event.
  AddToPayload("build_no", [buildNumber = BuildNumber()] { return buildNumber; });
  AddToPayload("is_prod", [] { return true; });
  AddToPayload("att_status", [this] { return EnumName(attService_.GetAuthorizationTrackingStatus()); });
  AddToPayload("event_index", [this] { return eventIndex_; });
  AddToPayload("local_timestamp", DateTime::Now);
  AddToPayload("user_tz", LocalZoneName);
}

void AnalyticsService::AddToPayload(const std::string& key, std::function<Value()> value) {
  if (payloadData_.Contains(key)) return;
  Dbg::Log(fmt::format("Payload added=> [{} {}]", key, value().ToText()));
  payloadData_.Set(key, std::move(value));
}

void AnalyticsService::TrackCustomEvent(const std::string& eventName, EventData eventData) {
  for (const auto& [key, value] : payloadData_) {
    if (!eventData.Contains(key)) eventData.Set(key, value());
  }
  for (const auto& adapter : adapters_) adapter->TrackCustomEvent(eventName, eventData);
  // Raised after sending, because the payload has already read it: an event sent as 5 leaves 6
  // stored for the next, even after a restart. At the largest int it stays put instead of
  // overflowing.
  if (eventIndex_ < std::numeric_limits<int>::max()) corePersistence_.Set(CoreKeys::kEventIndex, ++eventIndex_);
  // Spares building the parameter list when nothing would be logged.
  if (Dbg::IsLoggable()) {
    Dbg::Log(fmt::format("Send Custom => [Name : {}] ,[Parameters: {}]", eventName, ListParameters(eventData)));
  }
}

void AnalyticsService::TrackMMPEvent(const std::string& eventName) {
  for (const auto& adapter : adapters_) adapter->TrackMMPEvent(eventName);
  Dbg::Log(fmt::format("Send MMP => [Name : {}]", eventName));
}

}  // namespace kivo
