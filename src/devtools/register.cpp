#include "devtools/bot.h"
#include "devtools/console/auto_complete_layout_view.h"
#include "devtools/console/console_commands.h"
#include "devtools/console/kivo_console_trigger.h"
#include "devtools/console/kivo_console_view.h"
#include "devtools/console/quick_access_menu_view.h"
#include "devtools/debug_panel_options.h"
#include "devtools/profile_tool_popup.h"
#include "devtools/snapshot/kivo_snapshot.h"
#include "devtools/snapshot/snapshot_windows.h"
#include "devtools/ui_list_controller.h"
#include "engine/object/class_registry.h"

namespace kivo {

void RegisterDevtools(ClassRegistry& classes) {
  classes.Add<KivoConsoleView, KivoConsoleTrigger, AutoCompleteLayoutView, AutoCompleteElement>();
  classes.Add<QuickAccessMenuView, QuickAccessCategoryView, QuickAccessMethodView>();
  classes.Add<ChooseSnapshotWriterWindow, SnapshotErrorOccuredWindow, SnapshotWriterButton>();
  classes.Add<DebugPanelOptions, UIListController>();
  classes.Add<ProfileTool::GenericPopup, ProfileTool::GenericButton>();
}

void RegisterDevtoolsCommands(ConsoleCommands& console) {
  console.Add("snapshot", &KivoSnapshot::TakeSnapshotCommand);
  console.Add("debug_tools", &DebugPanelOptions::OpenDebugTools);
  console.Add("open_settings", &DebugPanelOptions::OpenSettings);
  console.Add("enable_bot", &Bot::EnableBot);
  console.AddQuickAccess({.name = "OpenDebugTools", .run = &DebugPanelOptions::OpenDebugTools, .priority = -100});
}

}  // namespace kivo
