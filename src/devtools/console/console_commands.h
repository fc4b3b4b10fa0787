// What the console can do. A feature binds its functions to the catalogue's ids in its own register.cpp:
//
//   console.Add("add_currency", &CurrencyExtensions::AddFromConsole);  // (const std::string&, double)
//   console.AddAutoComplete("add_currency", "currencyId", &CurrencyExtensions::CurrencyIdAutoComplete);
//   console.AddProperty("timescale", &Game::Timescale, &Game::SetTimescale);
//
// Lambdas serve too. Parameters are texts, int, float, double or bool; a function reports failure by throwing.
// Order, parameter names and descriptions come from the catalogue, so the order of these calls does not matter.
#pragma once

#include <functional>
#include <span>

#include "devtools/console/console_arguments.h"

namespace kivo {

struct ConsoleCatalogue;

// Given an argument as far as it is typed, returns the candidates.
using AutoComplete = std::function<std::vector<std::string>(const std::string&)>;

struct ConsoleParameter {
  std::string id;
  std::string description;
  ArgumentType type;
  AutoComplete autoComplete;
};

struct ConsoleCommand {
  std::string id;
  std::string description;
  std::vector<ConsoleParameter> parameters;
  std::function<void(std::span<const Value>)> run;
};

struct ConsoleProperty {
  std::string id;
  ArgumentType type;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  AutoComplete autoComplete;
};

// An action that takes one tap in the console's menu.
struct QuickAccess {
  std::string name;
  std::function<void()> run;
  std::string category = "Default";
  int priority = 0;  // lowest first
};

class ConsoleCommands {
 public:
  ConsoleCommands();  // over the game's catalogue
  explicit ConsoleCommands(const ConsoleCatalogue& catalogue);

  // These two throw when the id is not in the catalogue, is bound already, or has other parameters there.
  template <class Function>
  void Add(std::string_view id, Function function) {
    AddCommand(id, std::function(std::move(function)));
  }

  template <class Getter, class Setter>
  void AddProperty(std::string_view id, Getter get, Setter set) {
    using T = HeldArgument<std::invoke_result_t<Getter>>;
    BindProperty(id, PropertyTypeOf<T>(), get, [set](const Value& value) { set(value.As<T>()); });
  }

  // For a property the parameter's name does not matter. An id or a parameter that does not exist is ignored.
  void AddAutoComplete(std::string_view id, std::string_view parameterName, AutoComplete provider);

  void AddQuickAccess(QuickAccess entry) { quickAccesses_.push_back(std::move(entry)); }

  // The catalogue's ids that have no function.
  std::vector<std::string> Unbound() const;

 private:
  friend class KivoConsole;

  template <class Result, class... Args>
  void AddCommand(std::string_view id, std::function<Result(Args...)> function) {
    Bind(id, {ArgumentTypeOf<HeldArgument<Args>>()...}, [function](std::span<const Value> values) {
      [&]<size_t... I>(std::index_sequence<I...>) { function(values[I].template As<HeldArgument<Args>>()...); }
      (std::index_sequence_for<Args...>());
    });
  }

  void Bind(std::string_view id, const std::vector<ArgumentType>& types, decltype(ConsoleCommand::run) run);
  void BindProperty(std::string_view id, ArgumentType type, decltype(ConsoleProperty::get) get,
                    decltype(ConsoleProperty::set) set);

  OrderedMap<std::string, ConsoleCommand> commands_;
  OrderedMap<std::string, ConsoleProperty> properties_;
  std::vector<QuickAccess> quickAccesses_;
};

}  // namespace kivo
