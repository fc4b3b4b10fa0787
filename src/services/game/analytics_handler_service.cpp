/*
 * Turns what happens in the game into analytics events. The Send methods take the details that the
 * caller knows and add the rest from the meta context at that moment, so the game state must be up
 * to date before they are called. SetPayloads registers getters for values that describe the
 * player's general progress. Popups are the one source that this service listens to by itself,
 * from construction until OnDestroy.
 */
#include "services/game/analytics_handler_service.h"

#include <algorithm>

#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/script/function_data.h"
#include "meta/currency/currency_extensions.h"
#include "services/app/analytics/analytics.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

namespace Events = Constants::Analytics;

// Looked up on each call rather than kept, so the getters below report the numbers of the moment.
const StatsData& Stats() { return MetaCtx().stats().data; }

// Shared by earning and spending, so both events carry the same four fields. The amount goes in as
// given; the event's name tells the direction.
EventData EconData(const std::string& currency, const std::string& type, int amount, const std::string& itemId) {
  return {{"currency", currency}, {"type", type}, {"item_id", itemId}, {"amount", amount}};
}

// Writes one kind of a script run's rewards into `json`, over any of the same id.
template <class Written, class Amount>
void WriteRewards(Json& json, const FunctionData& data, std::string_view kind) {
  // Null when the run returned nothing of this kind, and `json` then stays as it was.
  const auto* const rewards = data.FindReturnData<OrderedMap<std::string, Amount>>(kind);
  if (!rewards) return;
  for (const auto& [id, amount] : *rewards) {
    if constexpr (std::is_integral_v<Written>) {
      // A currency amount such as 3e9 does not fit an int, and a plain cast of it would be
      // undefined, so integral targets go through SaturateCast. A double holds any int exactly,
      // which is why the other branch can cast directly.
      json[id] = SaturateCast<Written>(amount);
    } else {
      json[id] = static_cast<Written>(amount);
    }
  }
}

}  // namespace

// A popup with the id "shop" is reported as "shop_open", subject to SendFTUEEvent's limit to the
// first session.
AnalyticsHandlerService::AnalyticsHandlerService(IAnalyticsService& analytics)
    : analytics_(analytics), popupOpened_(UIPopupLayer::OnPopupOpen().Connect([this](const PopupEventArgs& e) {
        SendFTUEEvent(e.popupId + "_open");
      })) {}

void AnalyticsHandlerService::OnDestroy() {
  // The handler captures this service, so it must not stay connected once the service is gone.
  popupOpened_.Disconnect();
  AbstractService::OnDestroy();
}

// Registers functions, not values: state is read when a getter is called. By then the farm and
// plot entities must exist, because their getters dereference them.
void AnalyticsHandlerService::SetPayloads() {
  analytics_.AddToPayload("order_count", [] { return Stats().completedOrderAmount; });
  // Two separate levels: p_level comes from the stats' defaultWorldLevel, w_level from the meta
  // context's current level.
  analytics_.AddToPayload("p_level", [] { return Stats().defaultWorldLevel; });
  analytics_.AddToPayload("w_level", [] { return MetaCtx().playerLevel().currentLevel; });
  analytics_.AddToPayload("gold_amt", [] { return CurrencyExtensions::GetCurrency(Constants::Currency::GOLD); });
  analytics_.AddToPayload("diamond_amt", [] { return CurrencyExtensions::GetCurrency(Constants::Currency::DIAMOND); });
  // A different counter from the one behind order_count.
  analytics_.AddToPayload("order_index", [] { return Stats().completedFarmOrderAmount; });
  analytics_.AddToPayload("meta_farm_level", [] { return MetaCtx().farmEntity()->level().value; });
  analytics_.AddToPayload("plot_level", [] { return MetaCtx().plotEntity()->level().value; });
  analytics_.AddToPayload("plot_order_index", [] { return MetaCtx().plotEntity()->piece().value; });
  analytics_.AddToPayload("world_id", [] { return MetaCtx().world().id; });
  analytics_.AddToPayload("bird_stack", &GetBirdsPayload);
}

void AnalyticsHandlerService::SendUIClickEvent(const std::string& type) {
  analytics_.TrackCustomEvent(Events::UI_CLICK, {{"type", type}});
}

void AnalyticsHandlerService::SendFTUEEvent(const std::string& screen) {
  // From the second session on this does nothing, so callers need not check for themselves.
  if (analytics_.GetSessionIndex() == 1) analytics_.TrackCustomEvent(Events::FTUE, {{"type", screen}});
}

// Only the step comes from the caller. The other fields are read from the shop's stats, so those
// have to be updated before the call, or the event describes the state before the step.
void AnalyticsHandlerService::SendIAPFunnelEvent(const std::string& step) {
  const StatsData& stats = Stats();
  analytics_.TrackCustomEvent(Events::IAP_FUNNEL, {{"shop_index", stats.shopOpenIndex},
                                                   {"source", stats.shopSource},
                                                   {"step", step},
                                                   {"item_id", stats.shopLastSelectedItem},
                                                   {"items_pl", stats.shopPurchasedPayloads},
                                                   {"duration", stats.shopDuration}});
}

void AnalyticsHandlerService::SendEconEarnEvent(const std::string& currency, const std::string& type, int amount,
                                                const std::string& itemId) {
  analytics_.TrackCustomEvent(Events::ECON_EARN, EconData(currency, type, amount, itemId));
}

void AnalyticsHandlerService::SendEconSpendEvent(const std::string& currency, const std::string& type, int amount,
                                                 const std::string& itemId) {
  analytics_.TrackCustomEvent(Events::ECON_SPEND, EconData(currency, type, amount, itemId));
}

// Outside the default world a level-up has its own event and stops there, without the
// level-completed report.
void AnalyticsHandlerService::SendLevelUp() {
  if (MetaCtx().world().id != Constants::World::DEFAULT_WORLD) {
    analytics_.TrackCustomEvent("w_level_up");
    return;
  }
  analytics_.TrackCustomEvent(Events::LEVEL_UP);
  // Expects currentLevel to hold the new level already: after a rise to 8, level 7 is the one
  // completed.
  SendLevelCompleteEvent(MetaCtx().playerLevel().currentLevel - 1);
}

// Reports just the levels in the list, each under a name of its own: 7, if listed, becomes
// "level_completed_7". It goes out through TrackMMPEvent, where the other events here use
// TrackCustomEvent.
void AnalyticsHandlerService::SendLevelCompleteEvent(int level) {
  if (std::ranges::count(Events::LEVEL_COMPLETED_EVENT_LIST, level) > 0) {
    analytics_.TrackMMPEvent(fmt::format("level_completed_{}", level));
  }
}

void AnalyticsHandlerService::SendOrderComplete(const std::string& type, const std::string& productType) {
  analytics_.TrackCustomEvent(Events::ORDER_COMPLETE, {{"type", type}, {"p_type", productType}});
}

// The level is the caller's, whereas plot_level in the payload is read from the plot entity.
void AnalyticsHandlerService::SendPlotCompleteEvent(int level) {
  analytics_.TrackCustomEvent(Events::PLOT_COMPLETE, {{"level", level}});
}

void AnalyticsHandlerService::SendFarmCompleteEvent(const std::string& farmId, const std::string& setId,
                                                    const std::string& buildingId) {
  // The building's id is sent under the name meta_task_id.
  analytics_.TrackCustomEvent(Events::META_FARM,
                              {{"meta_farm_id", farmId}, {"meta_set_id", setId}, {"meta_task_id", buildingId}});
}

void AnalyticsHandlerService::SendTaskCompletedEvent(const std::string& chapterId, const std::string& taskId) {
  analytics_.TrackCustomEvent(Events::TASK_COMPLETED, {{"chapter_id", chapterId}, {"task_id", taskId}});
}

void AnalyticsHandlerService::SendUpgradePlantEvent(const std::string& id, int level) {
  analytics_.TrackCustomEvent(Events::UPGRADE_PLANT, {{"plant_id", id}, {"plant_level", level}});
}

void AnalyticsHandlerService::SendBirdChangeEvent(const std::string& birdId, int birdLevel, const std::string& type) {
  analytics_.TrackCustomEvent(Events::BIRD_CHANGE, {{"bird_id", birdId}, {"bird_level", birdLevel}, {"type", type}});
}

void AnalyticsHandlerService::SendBoosterEvent(const std::string& boosterType, const std::string& boosterState) {
  analytics_.TrackCustomEvent(Events::BOOSTER, {{"type", boosterType}, {"state", boosterState}});
}

// The level sent as product_lvl is the producer's, not the product's.
void AnalyticsHandlerService::SendProductionEvent(const std::string& producerId, int producerLevel,
                                                  const std::string& type, const std::string& productId) {
  analytics_.TrackCustomEvent(
      Events::PRODUCTION,
      {{"producer_id", producerId}, {"product_lvl", producerLevel}, {"type", type}, {"product_id", productId}});
}

void AnalyticsHandlerService::SendBoxOpenEvent(const std::string& boxId, const std::string& type,
                                               const FunctionData& result) {
  // Both kinds land in one flat object: birds {"robin": 2} and currencies {"gold": 150.0} give
  // robin 2 and gold 150, both as ints. Currencies are written last, so they win if an id occurs
  // in both.
  Json rewards = Json::Object();
  WriteRewards<int, int>(rewards, result, "birds");
  WriteRewards<int, double>(rewards, result, "currencies");
  // Dumped to text, so the event carries the rewards as a single string field.
  analytics_.TrackCustomEvent(Events::BOX_OPEN, {{"box_id", boxId}, {"type", type}, {"rewards", rewards.Dump()}});
}

void AnalyticsHandlerService::SendButterflyEvent(const std::string& type) {
  // Everything below reads the butterfly event's entity, so without one nothing is sent.
  if (!MetaCtx().hasButterflyEvent()) return;
  MetaEntity& event = *MetaCtx().butterflyEventEntity();
  // Read once, so that tier_id and the rewards speak of the same tier.
  const int tier = event.level().value;
  // The event's timer is taken off this to give bfly_rmng: a duration of 3600 with the timer at
  // 600 leaves 3000.
  const float duration = ButterflyEventHelper::GetCurrentEventConfig().butterflyEventConfig().duration;
  analytics_.TrackCustomEvent(Events::BUTTERFLY_FUNNEL, {{"type", type},
                                                         {"bfly_index", event.butterflyEventStats().data.eventIndex},
                                                         {"tier_id", tier},
                                                         {"bfly_amt", event.piece().value},
                                                         {"bfly_goal", ButterflyEventHelper::GetRequiredPieces()},
                                                         {"bfly_rmng", duration - event.butterflyEvent().timer},
                                                         {"rewards", ButterflyEventHelper::GetRewardJson(tier)}});
}

// A negative duration is sent as 0: -2.5 becomes 0.0, while 40.0 stays as it is.
void AnalyticsHandlerService::SendEventFunnelEvent(const std::string& eventId, const std::string& eventStep,
                                                   double durationSeconds) {
  analytics_.TrackCustomEvent(
      Events::EVENT_FUNNEL, {{"event_id", eventId}, {"step", eventStep}, {"duration", std::max(0.0, durationSeconds)}});
}

// `rewards` is text already and goes in as it stands; GetRewardJson makes such text from a script
// run's result.
void AnalyticsHandlerService::SendEventRewardEvent(const std::string& eventId, int lastLevel, bool nextRewardPurchase,
                                                   const std::string& rewards) {
  analytics_.TrackCustomEvent(Events::EVENT_REWARD, {{"event_id", eventId},
                                                     {"last_level", lastLevel},
                                                     {"next_reward_purchase", nextRewardPurchase},
                                                     {"rewards", rewards}});
}

// Unlike the box event, this writes amounts as doubles, so a currency amount of 12.5 keeps its
// fraction. Birds are written last here and win over a currency of the same id. A run without
// either kind gives an empty object.
std::string AnalyticsHandlerService::GetRewardJson(const FunctionData& data) {
  Json rewards = Json::Object();
  WriteRewards<double, double>(rewards, data, "currencies");
  WriteRewards<double, int>(rewards, data, "birds");
  return rewards.Dump();
}

// Lists the unique ids of the equipped birds as the text of a JSON array, in the order in which
// the group yields them. With none equipped the array is empty, but the field is still there.
std::string AnalyticsHandlerService::GetBirdsPayload() {
  Json ids = Json::Array();
  for (MetaEntity& bird : MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::Equipped))) {
    ids.Push(bird.uniqueId().id);
  }
  return ids.Dump();
}

}  // namespace kivo
