// The developer console: runs lines such as "add_currency gold 500" and reports in its log.
//
// Anyone may write to the log at any time. Commands exist only after Initialize, which a player's game never calls.
#pragma once

#include "devtools/console/command_history.h"
#include "devtools/console/console_commands.h"
#include "devtools/console/kivo_console_logger.h"
#include "devtools/console/kivo_console_settings.h"

namespace kivo {

class KivoConsoleView;
class Statement;

struct ConsoleResult {
  std::string error;   // empty when the line succeeded
  std::string output;  // what the line added to the log, after its echo

  bool Failed() const { return !error.empty(); }
};

class KivoConsole : public Tracked {
 public:
  static constexpr std::string_view kVersion = "1.1.2";

  KivoConsole();
  explicit KivoConsole(KivoConsoleSettings settings);
  KivoConsole(const KivoConsole&) = delete;
  KivoConsole& operator=(const KivoConsole&) = delete;

  static KivoConsole& Instance();
  static KivoConsoleLogger& Logger() { return Instance().logger_; }

  // Takes the bound commands, and adds the built-in ones and the settings' aliases. Throws on a repeated id.
  void Initialize(ConsoleCommands commands);

  // Shows or hides the window, which is made on first use.
  void Toggle();

  // A failure is reported in the log and in the result, not thrown.
  ConsoleResult Execute(std::string inputStr);
  void ExecuteQuickAccess(std::string_view category, int index);

  // The ids that contain the text: commands, then properties.
  std::vector<std::string> GetCommands(std::string_view id) const;
  std::vector<std::string> GetParameterAutoComplete(std::string_view commandId, int parameterIndex,
                                                    const std::string& text) const;
  std::span<const QuickAccess> GetQuickAccesses(std::string_view category) const;
  std::vector<std::string> GetQuickAccessCategories() const { return quickAccessMap_.Keys(); }
  const std::vector<std::string>& GetHistory() const { return history_.Lines(); }
  const KivoConsoleSettings& Settings() const { return settings_; }

  // The catalogue's ids that Initialize was given no function for.
  const std::vector<std::string>& Unbound() const { return unbound_; }

 private:
  void AddBuiltIns(ConsoleCommands& commands);
  void AddAlias(const KivoConsoleSettings::CommandAlias& alias);
  void AddCommand(ConsoleCommand command);
  void AddQuickAccess(QuickAccess entry);

  void Run(const Statement& statement);
  void Run(const ConsoleCommand& command, const std::vector<std::string>& arguments);
  void Run(const ConsoleProperty& property, const std::vector<std::string>& arguments);
  void Attempt(const std::function<void()>& action);
  void Fail(std::string_view message);

  void Help(const std::string& cmd);
  void CmdList();
  void PrintUsage(const ConsoleCommand& command);
  void PrintUsage(const ConsoleProperty& property);

  KivoConsoleSettings settings_;
  KivoConsoleLogger logger_;
  CommandHistory history_;
  OrderedMap<std::string, ConsoleCommand> commandMap_;
  OrderedMap<std::string, ConsoleProperty> propertyMap_;
  OrderedMap<std::string, std::vector<QuickAccess>> quickAccessMap_;
  std::vector<std::string> unbound_;
  Ref<KivoConsoleView> view_;
  size_t maxIdLength_ = 0;
  int depth_ = 0;                      // an alias runs a line inside a line
  std::vector<std::string> failures_;  // of the outermost line
};

}  // namespace kivo
