// The debug-options panel. Each of its buttons runs a console line, which its template gives.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class Text;

class DebugPanelOptions final : public Component {
 public:
  static void Describe(Class<DebugPanelOptions>& c);

  // Toggles the console and shows the panel.
  static void OpenDebugTools();
  static void OpenSettings();

 private:
  void Run(const std::string& line);
  void Close() { Owner().SetActive(false); }

  Ref<Text> status_;
};

}  // namespace kivo
