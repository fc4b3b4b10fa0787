/*
 * Adds the butterfly view classes to the class registry and binds three console commands to the
 * event's helpers and the butterfly spawner.
 */
#include "devtools/console/console_commands.h"
#include "shop/butterflies/butterfly_systems.h"
#include "shop/butterflies/butterfly_views.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

// Its view model does all the work.
class ButterflyEventPopup final : public UIPopup<> {};

void RegisterShopButterflies(ClassRegistry& classes) {
  classes.Add<ButterflyViewController, ButterflyEventViewModel, ButterflyEventPopup>();
}

// The commands are bound to plain or static functions, so they need no system or view model
// instance.
void RegisterShopButterfliesCommands(ConsoleCommands& console) {
  console.Add("end_butterfly_event", &ButterflyEventHelper::EndButterflyEvent);
  console.Add("collect_next_butterfly_event_reward", &ButterflyEventHelper::CollectNextReward);
  console.Add("spawn_butterfly", &CollectButterflySystem::SpawnButterfly);
}

}  // namespace kivo
