// Customers' orders are game entities with Order, UniqueId and either Plant or Product.
#pragma once

#include <string>

#include "core/ordered_map.h"
#include "ecs/group.h"
#include "entities/fwd.h"

namespace kivo {

// Counts by item id, in the order in which they were drawn.
using OrderRequirements = OrderedMap<std::string, int>;

namespace OrderExtensions {

// The board always has this many.
inline constexpr int kOpenOrders = 4;

// Without those that were completed in this frame.
Group<GameEntity> OpenOrders();

// The order comes with the next run of GenerateOrderSystem.
void RequestOrder();

}  // namespace OrderExtensions
}  // namespace kivo
