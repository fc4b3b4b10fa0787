/*
 * Adds the order view models to the class registry and binds two console commands to static
 * methods of CompleteOrderSystem, which therefore need no instance of it.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "meta/orders/complete_order_system.h"
#include "meta/orders/order_view_models.h"

namespace kivo {

void RegisterMetaOrders(ClassRegistry& classes) {
  classes.Add<OrderViewModel, OrderRequirementViewModel, CustomerViewModel>();
}

void RegisterMetaOrdersCommands(ConsoleCommands& console) {
  console.Add("complete_active_orders", &CompleteOrderSystem::CompleteOrders);
  console.Add("skip_active_orders", &CompleteOrderSystem::SkipOrders);
}

}  // namespace kivo
