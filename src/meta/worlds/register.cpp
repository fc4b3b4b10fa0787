/*
 * Registers the world view models and the console command that enters a world.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "meta/worlds/world_extensions.h"
#include "meta/worlds/world_view_models.h"

namespace kivo {

void RegisterMetaWorlds(ClassRegistry& classes) { classes.Add<WorldsViewModel, WorldCurrencyViewModel>(); }

void RegisterMetaWorldsCommands(ConsoleCommands& console) {
  console.Add("enter_world", &WorldHelper::EnterWorld);
  // Tied to the command by its name, so both strings must match.
  console.AddAutoComplete("enter_world", "worldId", &WorldHelper::WorldIdAutoComplete);
}

}  // namespace kivo
