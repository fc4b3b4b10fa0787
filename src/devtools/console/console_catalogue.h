// Every command and property of the console, in the order it lists them. The features bind their functions to these
// ids (see console_commands.h), so a new command starts with a row in console_catalogue.cpp.
#pragma once

#include <string_view>
#include <vector>

namespace kivo {

struct ConsoleCatalogue {
  struct Parameter {
    Parameter(const char* id, std::string_view description = {}) : id(id), description(description) {}
    std::string_view id;
    std::string_view description;
  };
  struct Command {
    std::string_view id;
    std::vector<Parameter> parameters;
    std::string_view description;
  };

  static ConsoleCatalogue OfTheGame();

  std::vector<Command> commands;
  std::vector<std::string_view> properties;
};

}  // namespace kivo
