// The settings asset "KivoConsoleSettings": how the console is opened, what it mirrors, and its aliases.
#pragma once

#include <string>
#include <vector>

#include "devtools/console/kivo_console_logger.h"
#include "engine/input/key.h"

namespace kivo {

template <class T>
class Class;

struct KivoConsoleSettings {
  enum class TriggerPosition { None, TopLeft, TopRight, BottomRight, BottomLeft };

  struct CommandAlias {
    std::string name;          // in the quick-access menu
    std::string command;       // a whole line
    std::string aliasCommand;  // optional: an id that runs the line too
    std::string category = "Default";

    static void Describe(Class<CommandAlias>& c);
  };

  static KivoConsoleSettings Load();  // the defaults when there is no such asset
  static void Describe(Class<KivoConsoleSettings>& c);

  TriggerPosition triggerPosition = TriggerPosition::TopRight;
  Key toggleKey = Key::Tab;
  EngineLogType engineLogTypes = EngineLogType::Error;
  std::vector<CommandAlias> commandAliases;
};

}  // namespace kivo
