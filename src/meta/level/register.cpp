/*
 * Registers the level-up popup and two console entries: one grants experience and so climbs
 * through the normal system, the other sets the level outright.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "meta/level/player_level_up_system.h"
#include "screens/popups/level_up_popup.h"

namespace kivo {

void RegisterMetaLevel(ClassRegistry& classes) { classes.Add<LevelUpPopup>(); }

void RegisterMetaLevelCommands(ConsoleCommands& console) {
  console.Add("level_up", &PlayerLevelUpSystem::LevelUpPlayer);
  console.AddProperty("player_level", &PlayerLevelUpSystem::GetPlayerLevel, &PlayerLevelUpSystem::SetPlayerLevel);
}

}  // namespace kivo
