// An argument of a script function: a literal, or a nested call that runs each time the argument is read.
#pragma once

#include "frame/script/kivo_script.h"

namespace kivo {

// Begins the text that stands in place of a nested call while the arguments around it are read as JSON.
inline constexpr std::string_view kNestedCallMark = "Func#";

// Reading an argument that the call did not give throws.
template <OneOf<int, float, double, std::string> T>
class KivoScriptProperty {
 public:
  KivoScriptProperty() = default;
  KivoScriptProperty(T value) : value_(std::move(value)), isGiven_(true) {}
  static KivoScriptProperty FromJson(const Json& json);

  bool IsGiven() const { return isGiven_; }
  bool IsFunction() const { return function_ != nullptr; }

  // A nested call's result must be exactly a T, except that anything can be read as text.
  T GetValue(FunctionData* data) const;
  // Never runs a nested call: gives zero or an empty text for one.
  const T& Literal() const;
  std::vector<T> GetAllPossibleValues() const;

  std::string ToString() const;

 private:
  T value_{};
  ScriptFunction function_;
  bool isGiven_ = false;
};

}  // namespace kivo
