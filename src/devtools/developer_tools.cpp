#include "devtools/developer_tools.h"

#include "devtools/console/kivo_console.h"
#include "devtools/console/kivo_console_trigger.h"
#include "devtools/snapshot/kivo_snapshot.h"
#include "devtools/snapshot/screenshot_snapshot.h"
#include "devtools/snapshot/share_sheet_snapshot_writer.h"
#include "devtools/snapshot/text_snapshots.h"
#include "engine/object/template.h"
#include "frame/save/contexts_snapshot.h"

namespace kivo {
namespace {

void StartConsole(ConsoleCommands commands) {
  KivoConsole& console = KivoConsole::Instance();
  console.Initialize(std::move(commands));
  Template::Load("KivoConsoleTrigger").Instantiate().Get<KivoConsoleTrigger>().Initialize(console);
}

void StartSnapshotTool() {
  KivoSnapshot& tool = KivoSnapshot::Instance();
  tool.Initialize();
  tool.AddSnapshot(std::make_unique<AppSnapshot>());
  tool.AddSnapshot(std::make_unique<LogSnapshot>());
  tool.AddSnapshot(
      std::make_unique<PreferencesSnapshot>(std::vector<std::string>{"tutorial_disabled", "kivo_console_history"}));
  tool.AddSnapshot(std::make_unique<ContextsSnapshot>());
  tool.AddSnapshot(std::make_unique<ScreenshotSnapshot>());
  tool.AddWriter(std::make_unique<ShareSheetSnapshotWriter>());
}

}  // namespace

void StartDeveloperTools(ConsoleCommands commands) {
  StartConsole(std::move(commands));
  StartSnapshotTool();
}

}  // namespace kivo
