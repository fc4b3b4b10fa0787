/*
 * Adds the settings controls and the settings, generic and level popups to the class registry, and
 * the command "generic" to the console, in two functions that depend on nothing but their
 * argument.
 */
#include "devtools/console/console_commands.h"
#include "screens/popups/generic_popup.h"
#include "screens/popups/level_popups.h"
#include "screens/popups/settings_popup.h"
#include "screens/settings/settings_controls.h"

namespace kivo {

void RegisterScreensSettings(ClassRegistry& classes) {
  classes.Add<SettingsControls, SettingsPopup, GenericPopup>();
  classes.Add<PreLevelPopup, LevelPausePopup, LevelEndPopup, LevelCompletePopup, OutOfEnergyPopup>();
}

void RegisterScreensSettingsCommands(ConsoleCommands& console) {
  console.Add("generic", &GenericPopup::ShowGenericPopupCommand);
}

}  // namespace kivo
