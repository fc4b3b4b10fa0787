// How typed text becomes a value. Nothing here looks at the locale.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"

namespace kivo {

struct ArgumentType {
  std::string name;                                   // as usage lines show it
  std::optional<Value> (*convert)(std::string_view);  // nothing for a text that is no such value
};

// Texts are taken as they are. Fractions may have thousands commas and an exponent; booleans may be in any case.
template <class T>
ArgumentType ArgumentTypeOf() = delete;
template <>
ArgumentType ArgumentTypeOf<std::string>();
template <>
ArgumentType ArgumentTypeOf<int>();
template <>
ArgumentType ArgumentTypeOf<float>();
template <>
ArgumentType ArgumentTypeOf<double>();
template <>
ArgumentType ArgumentTypeOf<bool>();

// A number, or enumerators' exact names with commas between them.
std::optional<int64_t> ConvertEnum(std::string_view text, const EnumInfo& info);

// Properties, unlike commands, also take enumerations.
template <class T>
ArgumentType PropertyTypeOf() {
  if constexpr (std::is_enum_v<T>) {
    return {TypeName(typeid(T)), [](std::string_view text) -> std::optional<Value> {
              const std::optional<int64_t> number = ConvertEnum(text, EnumOf<T>());
              if (!number) return std::nullopt;
              return Value(static_cast<T>(*number));
            }};
  } else {
    return ArgumentTypeOf<T>();
  }
}

// What holds the argument for a function's parameter of type T.
template <class T>
using HeldArgument = std::conditional_t<std::convertible_to<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

}  // namespace kivo
