// Pays each order that was given CompleteOrder and asks for the next. One that the barn cannot fill stays open.
#pragma once

#include "entities/contexts.h"
#include "meta/orders/order_extensions.h"

namespace kivo {

class CompleteOrderSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit CompleteOrderSystem(Contexts& contexts);

  static bool IsAllRequirementsSatisfied(const OrderRequirements& requirements);

  // For the console: fills every open order for free, or replaces them all.
  static void CompleteOrders();
  static void SkipOrders();

 private:
  bool Filter(GameEntity& order) override;
  void Execute(const GameEntities& orders) override;
};

}  // namespace kivo
