/*
 * Makes the effect classes known to the class registry and the statistics reports callable from
 * the console.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "services/game/play_statistics.h"
#include "services/game/vfx_view.h"

namespace kivo {

void RegisterServicesGame(ClassRegistry& classes) { classes.Add<VFXView, PlayVFX>(); }

// Only function addresses are passed here; the reports read contexts and services when a command
// runs.
void RegisterServicesGameCommands(ConsoleCommands& console) {
  console.Add("print_stats", &PlayStatistics::PrintStats);
  console.Add("export_stats", &PlayStatistics::ExportStats);
  console.Add("session_info", &PlayStatistics::PrintSessionInfo);
  console.Add("player_lifetime_summary", &PlayStatistics::PrintLifetimeStats);
}

}  // namespace kivo
