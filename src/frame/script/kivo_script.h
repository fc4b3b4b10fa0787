// The script language of rewards, triggers and conditions: `#AddBird(bird: "Epic", amount: 1)`.
//
// Arguments are JSON members whose names need no quotes, and a value may itself be a call. Text between calls is
// ignored. Parentheses must balance even inside quotes. Scripts are parsed once, when the configuration is read, in
// one pass over the text; calls nest at most as deep as JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec.h"
#include "frame/script/function_data.h"

namespace kivo {

// Base of every script function. Its arguments are the fields that its `Describe` lists, and it keeps no other state:
// one parsed call is run many times.
class AbstractKivoScriptFunction {
 public:
  virtual ~AbstractKivoScriptFunction() = default;

  // `data` may be null.
  virtual Value Execute(FunctionData* data) const = 0;

  // For showing outcomes without running the call; empty when they cannot be listed.
  virtual std::vector<Value> GetAllPossibleResults() const { return {}; }
};

using ScriptFunction = std::shared_ptr<AbstractKivoScriptFunction>;

namespace KivoScript {

using Factory = ScriptFunction (*)(const Json& arguments);

// The first registration of a name wins.
void AddFunction(std::string functionId, Factory factory);

template <class Function>
void AddFunction(std::string functionId) {
  AddFunction(std::move(functionId), [](const Json& arguments) -> ScriptFunction {
    auto function = std::make_shared<Function>();
    if constexpr (requires { &Function::Describe; }) ReadJson(arguments, *function);
    return function;
  });
}

// `parameters` is the text between the parentheses. Null for a name that is not registered.
ScriptFunction CreateFunction(std::string_view id, std::string_view parameters);

// The first call in the text. Throws when there is none, or it names no function, or its arguments do not fit.
ScriptFunction ParseFunction(std::string_view text);

// Every top-level call, in order. A call that never closes is passed over, as is any other text between calls.
std::vector<ScriptFunction> ParseFunctions(std::string_view text);

// For texts that must hold calls alone, such as the configuration's: throws when a call in the text never closes.
void CheckCallsClose(std::string_view text);

// What an argument written as a nested call's mark stands for, while the arguments of the call around it are read.
// Any other text is parsed as a script.
ScriptFunction ParseNested(std::string_view text);

}  // namespace KivoScript
}  // namespace kivo
