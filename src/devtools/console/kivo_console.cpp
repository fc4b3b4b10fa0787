/*
 * Parses a line, finds its command or property, converts the arguments and runs it, with
 * everything reported in the log. Initialize fills the maps first; until then no id is known.
 * Execute wraps each line in Attempt, which turns exceptions into failures, and the Run overloads
 * narrow down from statement to command or property. Aliases call Execute again from inside a
 * running line, so depth_ and failures_ are shared between the nested calls and belong to the
 * outermost one. Quick accesses skip the parsing and go straight to Attempt.
 */
#include "devtools/console/kivo_console.h"

#include <algorithm>

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "devtools/console/kivo_console_view.h"
#include "devtools/console/statement.h"
#include "engine/object/template.h"

namespace kivo {
namespace {

// Stops aliases that name each other.
constexpr int kMaxDepth = 16;

// Gives nothing when the count differs or when one argument does not convert, so a command never
// runs with part of its arguments.
std::optional<std::vector<Value>> Convert(const std::vector<ConsoleParameter>& parameters,
                                          const std::vector<std::string>& arguments) {
  if (arguments.size() != parameters.size()) return std::nullopt;
  std::vector<Value> values;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::optional<Value> value = parameters[i].type.convert(arguments[i]);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

KivoConsole::KivoConsole() : KivoConsole(KivoConsoleSettings::Load()) {}

// The logger is built from settings_, so settings_ must stay declared before logger_ in the class.
KivoConsole::KivoConsole(KivoConsoleSettings settings)
    : settings_(std::move(settings)), logger_(settings_.engineLogTypes) {}

KivoConsole& KivoConsole::Instance() { return Singleton<KivoConsole>(); }

void KivoConsole::Initialize(ConsoleCommands commands) {
  // Built-ins are bound before Unbound is asked, or their catalogue rows would be reported as
  // lacking a function.
  AddBuiltIns(commands);
  unbound_ = commands.Unbound();
  for (auto& [id, command] : commands.commands_) {
    if (command.run) AddCommand(std::move(command));
  }
  for (auto& [id, property] : commands.properties_) {
    if (property.get) propertyMap_.Set(id, std::move(property));
  }
  // Every id contains the empty text, so this covers all commands and properties moved in above.
  for (const std::string& id : GetCommands("")) maxIdLength_ = std::max(maxIdLength_, id.size());

  for (QuickAccess& entry : commands.quickAccesses_) AddQuickAccess(std::move(entry));
  for (const KivoConsoleSettings::CommandAlias& alias : settings_.commandAliases) AddAlias(alias);
}

void KivoConsole::Toggle() {
  if (!view_) {
    // Made inactive so that the view has its console before it is first shown.
    view_ = Template::Load("KivoConsole").InstantiateInactive().Get<KivoConsoleView>();
    view_->Initialize(*this);
  }
  view_->IsActive() ? view_->Hide() : view_->Show();
}

void KivoConsole::AddBuiltIns(ConsoleCommands& commands) {
  commands.Add("help", [this](const std::string& cmd) { Help(cmd); });
  commands.AddAutoComplete("help", "cmd", [this](const std::string& text) { return GetCommands(text); });
  commands.Add("cmdlist", [this] { CmdList(); });
  commands.Add("clear_history", [this] { history_.Clear(); });
  commands.Add("print", [](const std::string& text) { Log::Info("{}", text); });
  commands.Add("clear", [this] { logger_.Clear(); });
}

void KivoConsole::AddAlias(const KivoConsoleSettings::CommandAlias& alias) {
  const auto run = [this, line = alias.command] { Execute(line); };
  AddQuickAccess({alias.name.empty() ? alias.command : alias.name, run, alias.category});
  if (alias.aliasCommand.empty()) return;
  // An alias command has no parameters, so typing one after it is refused as invalid.
  AddCommand({.id = alias.aliasCommand, .run = [run](std::span<const Value>) { run(); }});
}

void KivoConsole::AddCommand(ConsoleCommand command) {
  const std::string id = command.id;
  if (commandMap_.Contains(id)) throw Error("The console already has a command '{}'", id);
  commandMap_.Set(id, std::move(command));
}

void KivoConsole::AddQuickAccess(QuickAccess entry) {
  if (entry.category.empty()) entry.category = QuickAccess().category;
  std::vector<QuickAccess>& entries = quickAccessMap_[entry.category];
  // upper_bound puts an entry after those of equal priority, which keeps the order of adding: a
  // new 0 among 0 and 5 goes between them.
  const auto place = std::ranges::upper_bound(entries, entry.priority, {}, &QuickAccess::priority);
  entries.insert(place, std::move(entry));
}

ConsoleResult KivoConsole::Execute(std::string inputStr) {
  const Statement statement(std::move(inputStr));
  // Only the outermost line starts afresh, so its result also holds the failures of the lines its
  // aliases ran.
  if (depth_ == 0) failures_.clear();
  ++depth_;
  // Restores the depth on every way out, exceptions included.
  const ScopeExit leave([this] { --depth_; });

  logger_.Log(statement.Length() == 0 ? "]" : "] " + statement.Text());
  // Taken after the echo, so that the output leaves the echo out.
  const size_t outputStart = logger_.Content().size();
  if (statement.Length() > 0) Attempt([&] { Run(statement); });
  // Added after the run, so clear_history remains as the only line afterwards, and an alias ends
  // up newer than the line it ran.
  Guarded("saving the console's history", [&] { history_.Add(statement.Text()); });

  const std::string& log = logger_.Content();
  // A line that clears the log can leave it shorter than outputStart, and substr throws when it
  // starts past the end.
  return {Join(failures_, ": "), log.substr(std::min(outputStart, log.size()))};
}

void KivoConsole::ExecuteQuickAccess(std::string_view category, int index) {
  const std::span<const QuickAccess> entries = GetQuickAccesses(category);
  if (index >= 0 && index < std::ssize(entries)) Attempt(entries[index].run);
}

void KivoConsole::Run(const Statement& statement) {
  // Execute has already counted this line, so 16 nested lines run and the 17th throws. Its own
  // Attempt catches that, which ends the chain as an ordinary failure.
  if (depth_ > kMaxDepth) throw Error("Aliases are nested more than {} deep", kMaxDepth);
  const std::string id = statement.Instruction();
  if (const ConsoleCommand* command = commandMap_.Find(id)) return Run(*command, statement.Arguments());
  if (const ConsoleProperty* property = propertyMap_.Find(id)) return Run(*property, statement.Arguments());
  Fail("Invalid command");
}

void KivoConsole::Run(const ConsoleCommand& command, const std::vector<std::string>& arguments) {
  if (const auto values = Convert(command.parameters, arguments)) return command.run(*values);
  Fail("Invalid parameters");
  PrintUsage(command);
}

void KivoConsole::Run(const ConsoleProperty& property, const std::vector<std::string>& arguments) {
  // Any count but one prints the value: "timescale" and "timescale 1 2" both show it, and
  // "timescale 2" sets it.
  if (arguments.size() != 1) return logger_.Log(fmt::format("{0}: {1}", property.id, property.get().ToText()));
  if (const auto value = property.type.convert(arguments[0])) return property.set(*value);
  Fail("Invalid parameters");
  PrintUsage(property);
}

void KivoConsole::Attempt(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    // Two failures are recorded, which the result joins as "Execution failed: " and the
    // exception's message.
    Fail("Execution failed");
    Fail(error.what());
  }
}

void KivoConsole::Fail(std::string_view message) {
  failures_.emplace_back(message);
  logger_.LogError(message);
}

void KivoConsole::Help(const std::string& cmd) {
  if (const ConsoleCommand* command = commandMap_.Find(cmd)) return PrintUsage(*command);
  if (const ConsoleProperty* property = propertyMap_.Find(cmd)) return PrintUsage(*property);
  Fail(fmt::format("Cannot find command '{}'", cmd));
}

void KivoConsole::CmdList() {
  const auto printRow = [this](std::string_view id, std::string_view value) {
    // The width is a minimum, so a longer id is still printed whole.
    logger_.Log(fmt::format("{:<{}} : {}", id, maxIdLength_, value));
  };
  for (const auto& [id, command] : commandMap_) printRow(id, "cmd");
  // Each listing calls the getters, and one that throws ends the list there as a failed command.
  for (const auto& [id, property] : propertyMap_) printRow(id, property.get().ToText());
}

void KivoConsole::PrintUsage(const ConsoleCommand& command) {
  std::string signature;
  std::string details;
  for (const ConsoleParameter& parameter : command.parameters) {
    // For help this gives "<cmd:string> " in the usage line and "cmd: Command ID" below it.
    signature += fmt::format("<{}:{}> ", parameter.id, parameter.type.name);
    if (!parameter.description.empty()) details += fmt::format("{}: {}\n", parameter.id, parameter.description);
  }
  logger_.Log("Description: " + command.description);
  logger_.Log(fmt::format("Usage: {0} {1}", command.id, signature));
  if (!details.empty()) logger_.Log(details);
}

void KivoConsole::PrintUsage(const ConsoleProperty& property) {
  logger_.Log(fmt::format("{0}\nUsage: {0} <{1}>\n", property.id, property.type.name));
}

std::vector<std::string> KivoConsole::GetCommands(std::string_view id) const {
  std::vector<std::string> ids = commandMap_.Keys();
  for (const auto& [propertyId, property] : propertyMap_) ids.push_back(propertyId);
  // Matches anywhere in the id and with exact case, so "bird" finds unlock_bird too.
  std::erase_if(ids, [id](const std::string& candidate) { return candidate.find(id) == std::string::npos; });
  return ids;
}

std::vector<std::string> KivoConsole::GetParameterAutoComplete(std::string_view commandId, int parameterIndex,
                                                               const std::string& text) const {
  AutoComplete provider;
  if (const ConsoleCommand* command = commandMap_.Find(commandId)) {
    if (parameterIndex < 0 || parameterIndex >= std::ssize(command->parameters)) return {};
    provider = command->parameters[parameterIndex].autoComplete;
  } else if (const ConsoleProperty* property = propertyMap_.Find(commandId)) {
    // A property has a single value, so the index is not looked at.
    provider = property->autoComplete;
  }
  // Calling an empty std::function throws, so an unknown id or a parameter without a provider
  // gives an empty list instead.
  return provider ? provider(text) : std::vector<std::string>();
}

// The span points into the stored vector, so it must not be kept across the adding of an entry to
// that category. An unknown category gives an empty span.
std::span<const QuickAccess> KivoConsole::GetQuickAccesses(std::string_view category) const {
  const std::vector<QuickAccess>* const entries = quickAccessMap_.Find(category);
  return entries ? std::span(*entries) : std::span<const QuickAccess>();
}

}  // namespace kivo
