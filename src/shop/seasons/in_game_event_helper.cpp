/*
 * Answers questions about seasonal events and carries out their rewards, the purchase of one extra
 * reward and the console's date changes. Settings come from the config entity, and progress from
 * the EventMetricsData of the meta entity with the same id, which is filled in while the event is
 * being played. Rewards follow from the level recorded there, so paying them does not need the
 * event's world to be loaded.
 */
#include "shop/seasons/in_game_event_helper.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "services/game/analytics_handler_service.h"
#include "shop/rewards/reward_preview.h"

namespace kivo::InGameEventHelper {
namespace {

using Constants::Currency::DIAMOND;

constexpr const char* kYearlyEventId = "qm_event_yearly_xmas";

const InGameEventConfigComponent& ConfigOf(const MetaEntity& event) { return GetConfig(event.uniqueId().id); }

// Each date is counted from now, so that one which stops at an end of the calendar leaves the others right.
void Schedule(EventMetricsData& metrics, double secondsToStart) {
  const InGameEventConfigComponent& config = GetConfig(kYearlyEventId);
  const DateTime now = DateTime::UtcNow();
  // With a reminder of 100 and a duration of 1000, a start in 100 seconds gives a tease date of
  // now and an expiry in 1100 seconds. A start of -1000 gives an expiry of now, which is how
  // EndEvent() closes the event.
  metrics.startDate = now.AddSeconds(secondsToStart);
  metrics.teaseDate = now.AddSeconds(secondsToStart - config.remindDuration);
  metrics.expireDate = now.AddSeconds(secondsToStart + config.duration);
}

void RescheduleIf(InGameEventStatus status, double secondsToStart) {
  MetaEntity& event = *ConfigManager::GetMetaEntity(kYearlyEventId);
  // In any other status the dates stay as they are.
  if (event.inGameEventStatus().value == status) Schedule(event.eventMetrics().data, secondsToStart);
}

}  // namespace

const InGameEventConfigComponent& GetConfig(const std::string& eventId) {
  return ConfigManager::GetConfig(eventId)->inGameEventConfig();
}

ConfigEntityRef GetInGameEventConfigEntityFromWorldId(const std::string& worldId) {
  for (ConfigEntity& config : ConfigCtx().GetGroup(ConfigMatcher::InGameEventConfig)) {
    if (config.inGameEventConfig().worldId == worldId) return config;
  }
  return {};
}

int GetTotalLevelOfEvent(const std::string& eventId) {
  return static_cast<int>(
      PlayerLevelHelper::GetPlayerLevelConfig(GetConfig(eventId).worldId).playerLevelConfig().levels.size());
}

bool IsWorldTakenOver(const MetaEntity& event) {
  for (const MetaEntity& other : MetaCtx().GetGroup(MetaMatcher::InGameEvent)) {
    const bool isRunning = other.inGameEventStatus().value == InGameEventStatus::Started;
    if (&other != &event && isRunning && ConfigOf(other).worldId == ConfigOf(event).worldId) return true;
  }
  return false;
}

bool IsBeingPlayed(const MetaEntity& event) {
  if (MetaCtx().world().id != ConfigOf(event).worldId) return false;
  const InGameEventStatus status = event.inGameEventStatus().value;
  // An ended event still counts, so its progress can be recorded until it is disabled. Once
  // another event has started in the same world, the level there belongs to that one and must not
  // be recorded here.
  return status == InGameEventStatus::Started || (status == InGameEventStatus::Ended && !IsWorldTakenOver(event));
}

void RecordProgress(MetaEntity& event) {
  if (!IsBeingPlayed(event)) return;
  EventMetricsData& metrics = event.eventMetrics().data;
  metrics.playerLevel = std::max(metrics.playerLevel, MetaCtx().playerLevel().currentLevel);
  metrics.xp = CurrencyExtensions::GetCurrency(Constants::Currency::XP);
}

void RunReward(const MetaEntity& event, int step, FunctionData& data) {
  // The seed is the number of whole days in the start date plus the step: on day 700, steps 0 and
  // 1 use 700 and 701. Two runs of a step agree as long as the start date keeps its day.
  const auto day = static_cast<int>(event.eventMetrics().data.startDate.Ticks() / TimeSpan::kTicksPerDay);
  ExecuteRepeatably(*At(ConfigOf(event).rewardFunctions, step, "The event's rewards"), data, day + step);
}

FunctionData PreviewReward(const MetaEntity& event, int step) {
  FunctionData run;
  run.isSandbox = true;
  RunReward(event, step, run);
  return run;
}

bool CanBuyMoreReward(const MetaEntity& event) {
  const EventMetricsData& metrics = event.eventMetrics().data;
  if (event.inGameEventStatus().value != InGameEventStatus::Ended || metrics.isFinalRewardUpgraded) return false;
  // Level 4 has earned three rewards, steps 0 to 2. Step 3 is then on offer, so at least four
  // rewards must be configured.
  const int level = metrics.playerLevel;
  return level >= 2 && level < GetTotalLevelOfEvent(event.uniqueId().id) &&
         level <= std::ssize(ConfigOf(event).rewardFunctions);
}

double GetMoreRewardPrice(const MetaEntity& event) {
  // The price has the same index as the step on offer: level 4 reads price 3.
  return At(ConfigOf(event).rewardUnlockPrices, std::max(event.eventMetrics().data.playerLevel - 1, 0),
            "rewardUnlockPrices");
}

bool TryBuyMoreReward(MetaEntity& event) {
  if (!CanBuyMoreReward(event) || !CurrencyExtensions::CanAfford(DIAMOND, GetMoreRewardPrice(event))) return false;
  // The price depends on the level, so it is paid before the level goes up. The higher level makes
  // the pay-out include the extra step, and the flag rules out a second purchase.
  CurrencyExtensions::SpendCurrency(DIAMOND, GetMoreRewardPrice(event));
  ++event.eventMetrics().data.playerLevel;
  event.eventMetrics().data.isFinalRewardUpgraded = true;
  return true;
}

void SendFunnelStep(const MetaEntity& event, const std::string& step) {
  // Negative once the event has expired.
  const TimeSpan left = event.eventMetrics().data.expireDate - DateTime::UtcNow();
  GameServices::AnalyticsHandler().SendEventFunnelEvent(event.uniqueId().id, step, left.TotalSeconds());
}

void TeaseXmasEvent() {
  // Starts from a fresh record, so the level reached and the flags go back to their defaults along
  // with the new dates.
  EventMetricsData metrics;
  Schedule(metrics, GetConfig(kYearlyEventId).remindDuration);
  ConfigManager::GetMetaEntity(kYearlyEventId)->ReplaceEventMetrics(metrics);
}

void StartXmasEvent() { RescheduleIf(InGameEventStatus::NotStarted, 0); }
void EndEvent() { RescheduleIf(InGameEventStatus::Started, -GetConfig(kYearlyEventId).duration); }

}  // namespace kivo::InGameEventHelper
