#include "devtools/debug_panel_options.h"

#include "core/singleton.h"
#include "devtools/console/kivo_console.h"
#include "engine/object/references.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "screens/popups/ui_views.h"

namespace kivo {
namespace {

struct DebugPanel {
  Ref<Object> root;
};

}  // namespace

void DebugPanelOptions::Describe(Class<DebugPanelOptions>& c) {
  c.Field("status", &DebugPanelOptions::status_);
  c.Action("Run", &DebugPanelOptions::Run);
  c.Action("Close", &DebugPanelOptions::Close);
}

void DebugPanelOptions::OpenDebugTools() {
  KivoConsole::Instance().Toggle();
  Ref<Object>& panel = Singleton<DebugPanel>().root;
  if (!panel) panel = Template::Load("Prefabs/Devtools/DebugPanel").Instantiate();
  panel->SetActive(true);
}

void DebugPanelOptions::OpenSettings() { UIViews::Settings.Show(); }

void DebugPanelOptions::Run(const std::string& line) {
  const ConsoleResult result = KivoConsole::Instance().Execute(line);
  status_->SetText(fmt::format("{}: {}", line, result.Failed() ? result.error : "done"));
}

}  // namespace kivo
