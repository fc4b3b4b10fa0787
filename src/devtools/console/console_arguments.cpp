/*
 * Turns typed text into a Value, or into nothing when the text does not fit the type. Each
 * ArgumentTypeOf pairs the name shown in usage lines with a plain converter function, which the
 * console calls later without knowing the C++ type. ConvertEnum stands apart because it also needs
 * the enumeration's entries.
 */
#include "devtools/console/console_arguments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/string_utils.h"

namespace kivo {
namespace {

std::optional<Value> ConvertText(std::string_view text) { return Value(text); }

std::optional<Value> ConvertInteger(std::string_view text) {
  const std::optional<int64_t> number = ParseInteger(text);
  // The parser yields 64 bits, so 3000000000 is refused here instead of being cut down to an int.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return Value(static_cast<int>(*number));
}

// Commas belong in the whole part, after its first digit. Any other is left for the parser to refuse.
std::string WithoutThousandsCommas(std::string_view text) {
  // For "-1,234.5" first is 1 and end is 6, which gives "-", "1234" and ".5". In "1.5,0" the
  // middle part ends at the point, so the comma stays. The min calls turn npos into the length, as
  // substr throws beyond it.
  const size_t first = std::min(text.find_first_of("0123456789.eE"), text.size());
  const size_t end = std::min(text.find_first_not_of("0123456789,", first), text.size());
  return std::string(text.substr(0, first)) + ReplaceAll(text.substr(first, end - first), ",", "") +
         std::string(text.substr(end));
}

template <class Real>
std::optional<Value> ConvertReal(std::string_view text) {
  const std::optional<double> number = ParseDouble(WithoutThousandsCommas(text));
  // 1e39 is a valid double but exceeds the largest float, so it is refused as one.
  if (!number || std::abs(*number) > std::numeric_limits<Real>::max()) return std::nullopt;
  return Value(static_cast<Real>(*number));
}

std::optional<Value> ConvertBoolean(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return Value(true);
  if (EqualsIgnoreCase(Trim(text), "false")) return Value(false);
  return std::nullopt;
}

}  // namespace

template <>
ArgumentType ArgumentTypeOf<std::string>() {
  return {"string", ConvertText};
}
template <>
ArgumentType ArgumentTypeOf<int>() {
  return {"int", ConvertInteger};
}
template <>
ArgumentType ArgumentTypeOf<float>() {
  return {"float", ConvertReal<float>};
}
template <>
ArgumentType ArgumentTypeOf<double>() {
  return {"double", ConvertReal<double>};
}
template <>
ArgumentType ArgumentTypeOf<bool>() {
  return {"bool", ConvertBoolean};
}

// A number is accepted even when no enumerator has that value. Names are combined with a bitwise
// or, so two with values 1 and 4 give 5, and one unknown name refuses the whole text.
std::optional<int64_t> ConvertEnum(std::string_view text, const EnumInfo& info) {
  if (const std::optional<int64_t> number = ParseInteger(text)) return number;
  int64_t flags = 0;
  for (const std::string_view name : Split(text, ',')) {
    const auto entry = std::ranges::find(info.Entries(), Trim(name), &EnumInfo::Entry::name);
    if (entry == info.Entries().end()) return std::nullopt;
    flags |= entry->value;
  }
  return flags;
}

}  // namespace kivo
