/*
 * Finds the orders that are still open, and asks for new ones by flagging a fresh entity.
 */
#include "meta/orders/order_extensions.h"

#include "entities/contexts.h"

namespace kivo::OrderExtensions {

GameGroup OpenOrders() {
  return GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Order).NoneOf(GameMatcher::Destroyed));
}

void RequestOrder() { GameCtx().CreateEntity().setGenerateOrder(true); }

}  // namespace kivo::OrderExtensions
