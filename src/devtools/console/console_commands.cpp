/*
 * Creates an entry for each catalogue row and then attaches functions to those entries. The
 * constructor copies the ids and texts, Bind and BindProperty fill in types and functions, and
 * Unbound tells which entries are still without one. An empty run or get is what marks an entry as
 * unbound, so both binding methods test it to refuse a second function.
 */
#include "devtools/console/console_commands.h"

#include "devtools/console/console_catalogue.h"

namespace kivo {

ConsoleCommands::ConsoleCommands() : ConsoleCommands(ConsoleCatalogue::OfTheGame()) {}

ConsoleCommands::ConsoleCommands(const ConsoleCatalogue& catalogue) {
  for (const ConsoleCatalogue::Command& row : catalogue.commands) {
    ConsoleCommand& command = commands_[row.id];
    command.id = row.id;
    command.description = row.description;
    for (const auto& [id, description] : row.parameters) {
      command.parameters.push_back({std::string(id), std::string(description)});
    }
  }
  for (const std::string_view id : catalogue.properties) properties_[id].id = id;
}

void ConsoleCommands::AddAutoComplete(std::string_view id, std::string_view parameterName, AutoComplete provider) {
  if (ConsoleCommand* command = commands_.Find(id)) {
    for (ConsoleParameter& parameter : command->parameters) {
      // The provider is copied here because the property lookup below may still need it.
      if (parameter.id == parameterName) parameter.autoComplete = provider;
    }
  }
  if (ConsoleProperty* property = properties_.Find(id)) property->autoComplete = std::move(provider);
}

std::vector<std::string> ConsoleCommands::Unbound() const {
  std::vector<std::string> ids;
  for (const auto& [id, command] : commands_) {
    if (!command.run) ids.push_back(id);
  }
  for (const auto& [id, property] : properties_) {
    if (!property.get) ids.push_back(id);
  }
  return ids;
}

void ConsoleCommands::Bind(std::string_view id, const std::vector<ArgumentType>& types,
                           decltype(ConsoleCommand::run) run) {
  ConsoleCommand* const command = commands_.Find(id);
  if (!command) throw Error("The console's catalogue has no command '{}'", id);
  if (command->run) throw Error("The console command '{}' is bound twice", id);
  // All checks come before the first change, so a refused call leaves the command as it was.
  if (command->parameters.size() != types.size()) {
    throw Error("The console command '{}' has {} parameters, but its function takes {}", id, command->parameters.size(),
                types.size());
  }
  // Types are matched by position. For add_currency, a function taking a text and a double makes
  // currencyId a string and amount a double.
  for (size_t i = 0; i < types.size(); ++i) command->parameters[i].type = types[i];
  command->run = std::move(run);
}

void ConsoleCommands::BindProperty(std::string_view id, ArgumentType type, decltype(ConsoleProperty::get) get,
                                   decltype(ConsoleProperty::set) set) {
  ConsoleProperty* const property = properties_.Find(id);
  if (!property) throw Error("The console's catalogue has no property '{}'", id);
  // The getter alone tells whether the property is bound, since getter and setter are stored
  // together.
  if (property->get) throw Error("The console property '{}' is bound twice", id);
  property->type = std::move(type);
  property->get = std::move(get);
  property->set = std::move(set);
}

}  // namespace kivo
