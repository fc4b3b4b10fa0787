/*
 * Completes the orders that carry a CompleteOrder tag. Each is checked against the warehouse; if
 * the goods are there they are taken, the order is marked destroyed, a new one is requested, and
 * counting, payment, effects and reports follow. The plot's own progress comes later, when the
 * flying thumb lands. The two static commands either supply the goods and tag the open orders, or
 * replace them without payment.
 */
#include "meta/orders/complete_order_system.h"

#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/effect_handler_service.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

// Takes the goods without asking, so the requirements must have been checked just before. Plant
// orders also lower the session's plant counts; product orders leave them alone.
void HandOver(const GameEntity& order) {
  for (const auto& [id, count] : order.order().requirements) {
    WarehouseExtensions::SpendFromWarehouse(id, count);
    if (order.isPlant()) GameCtx().levelSession().metrics.plantDict[id] -= count;
  }
}

void Count(const GameEntity& order) {
  StatsData& stats = MetaCtx().stats().data;
  if (order.isProduct()) ++stats.completedProductOrderAmount;
  ++stats.completedOrderAmount;
  ++GameCtx().levelSession().metrics.completedOrder;
  MetaCtx().ReplaceCompletedOrder(MetaCtx().completedOrder().value + 1);
}

void Pay(const GameEntity& order, Vec2 card) {
  // Bound by position, so the order of the component's members matters here.
  const auto& [requirements, gold, xp] = order.order();
  const std::string& coin = WorldHelper::GetCurrentWorldCurrency();
  // The balance changes at once; the flying coins start afterwards.
  CurrencyExtensions::AddCurrency(coin, gold, CurrencyEventData{"order_complete", ""});
  FlyingObjectHelper::CreateCurrencyFlyingObjects(card, coin, static_cast<float>(gold));

  // Gold is paid at the last level too, but experience is not, as the bar already stands full.
  if (PlayerLevelHelper::IsLevelMaxed()) return;
  // An event's track counts orders.
  if (!WorldHelper::IsDefaultWorld()) return CurrencyExtensions::AddCurrency(Constants::Currency::XP, 1);
  CurrencyExtensions::AddCurrency(Constants::Currency::XP, xp);
  FlyingObjectHelper::CreateCurrencyFlyingObjects(card, Constants::Currency::XP, static_cast<float>(xp));
}

void AddPlotPiece() {
  // Asked on landing and not only at launch, because the world may have changed while the thumb
  // was in the air.
  if (!WorldHelper::IsDefaultWorld()) return;
  MetaEntity& plot = *MetaCtx().plotEntity();
  plot.ReplacePiece(plot.piece().value + 1);
  TutorialEvents::CompletedOrder.SendEvent();
}

void SendThumbUp(Vec2 card) {
  const auto thumb = std::make_shared<FlyingObjectData>();
  thumb->assetPath = FlyingAssets::kThumbUp;
  thumb->layer = FlyingLayers::kUnderPopups;
  thumb->startViewportPosition = card;
  thumb->targetId = WorldHelper::IsDefaultWorld() ? "PlotCustomer" : "InGameEventProgress";
  // The plot's piece is added only on arrival, so the progress moves when the thumb reaches it.
  thumb->onReached = AddPlotPiece;
  FlyingObjectHelper::Launch(thumb);
}

void Report(const GameEntity& order) {
  GameServices::AnalyticsHandler().SendOrderComplete(order.isRichTrader() ? "rich_trader" : "normal",
                                                     order.isProduct() ? "product" : "plant");
  TutorialEvents::CompletedOrder.SendEvent();
  if (order.isProduct()) TutorialEvents::CompletedProductionOrder.SendEvent();
}

}  // namespace

CompleteOrderSystem::CompleteOrderSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), GameMatcher::AllOf(GameMatcher::Order, GameMatcher::CompleteOrder).Added()) {}

bool CompleteOrderSystem::IsAllRequirementsSatisfied(const OrderRequirements& requirements) {
  return std::ranges::all_of(requirements, [](const auto& wanted) {
    return WarehouseExtensions::HasInWarehouse(wanted.first, wanted.second);
  });
}

void CompleteOrderSystem::CompleteOrders() {
  for (GameEntity& order : OrderExtensions::OpenOrders().Snapshot()) {
    // Adds the full requirements of each order, whatever is in store. Two orders for 3 of the same
    // plant add 6, so the first cannot use up the goods of the second.
    for (const auto& [id, count] : order.order().requirements) WarehouseExtensions::AddToWarehouse(id, count);
    // There was no tap, so the rewards fly from the viewport's origin.
    order.ReplaceCompleteOrder({0, 0});
  }
}

void CompleteOrderSystem::SkipOrders() {
  // A snapshot, since marking an order can take it out of the group being walked.
  for (GameEntity& order : OrderExtensions::OpenOrders().Snapshot()) order.setDestroyed(true);
  for (int i = 0; i < OrderExtensions::kOpenOrders; ++i) OrderExtensions::RequestOrder();
}

// A tap can come in the very frame in which the board is saved and torn down.
bool CompleteOrderSystem::Filter(GameEntity& order) { return order.hasCompleteOrder() && !order.isDestroyed(); }

void CompleteOrderSystem::Execute(const GameEntities& orders) {
  for (GameEntity& order : orders) {
    if (!IsAllRequirementsSatisfied(order.order().requirements)) {
      // Orders are checked one by one. If two want 5 of a plant and 5 are in store, the first
      // takes them and the second loses its tag; it stays open, and a later tap can add the tag
      // anew, which is what triggers this system.
      order.RemoveCompleteOrder();
      continue;
    }
    HandOver(order);
    order.setDestroyed(true);
    OrderExtensions::RequestOrder();
    Count(order);

    // Read from the tag, which is still there because the order has only been marked as destroyed.
    const Vec2 card = order.completeOrder().viewportPosition;
    Pay(order, card);
    SendThumbUp(card);
    GameServices::EffectHandler().PlayAudio(Constants::Effects::ORDER_COMPLETE);
    Report(order);
  }
}

}  // namespace kivo
