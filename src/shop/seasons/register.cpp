/*
 * Adds the event view models and the three event popups to the class registry, and binds three
 * console commands to functions of InGameEventHelper, so that a seasonal event can be driven by
 * hand.
 */
#include "devtools/console/console_commands.h"
#include "screens/popups/event_popups.h"
#include "shop/seasons/in_game_event_helper.h"
#include "shop/seasons/in_game_event_view_models.h"

namespace kivo {

void RegisterShopSeasons(ClassRegistry& classes) {
  classes.Add<InGameEventViewModel, InGameEventsViewModel, EventRewardViewModel>();
  classes.Add<EventTeaserPopup, EventInfoPopup, EventEndPopup>();
}

void RegisterShopSeasonsCommands(ConsoleCommands& console) {
  console.Add("tease_xmas_event", &InGameEventHelper::TeaseXmasEvent);
  console.Add("start_xmas_event", &InGameEventHelper::StartXmasEvent);
  console.Add("end_xmas_event", &InGameEventHelper::EndEvent);
}

}  // namespace kivo
