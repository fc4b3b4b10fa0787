/*
 * Reads a stored value back as a number or as text by trying one type after another. WithNumber
 * does this for the numeric types, and IsNumber, ToNumber and ToText each pass it their own
 * callback. What fits no case makes ToNumber throw, while ToText falls back to the type's name.
 */
#include "core/value.h"

#include <fmt/format.h>

#include "core/date_time.h"

namespace kivo {
namespace {

// Calls `use` with the number inside the value and tells whether there was one.
bool WithNumber(const Value& value, auto use) {
  // The comma yields true after the call, so the || chain below stops at the first type that
  // matches.
  const auto attempt = [&](const auto* number) { return number && (use(*number), true); };
  return attempt(value.TryAs<int>()) || attempt(value.TryAs<float>()) || attempt(value.TryAs<double>()) ||
         attempt(value.TryAs<int64_t>()) || attempt(value.TryAs<size_t>());
}

}  // namespace

bool Value::IsNumber() const {
  return WithNumber(*this, [](auto) {});
}

double Value::ToNumber() const {
  // An int64_t or size_t beyond 2^53 may be rounded here.
  if (double result = 0; WithNumber(*this, [&](auto number) { result = static_cast<double>(number); })) return result;
  if (const bool* flag = TryAs<bool>()) return *flag;
  if (const Enum* enumerator = TryAs<Enum>()) return static_cast<double>(enumerator->number);
  ThrowIsNot("a number");
}

std::string Value::ToText() const {
  if (IsNull()) return {};
  if (const std::string* text = TryAs<std::string>()) return *text;
  if (std::string text; WithNumber(*this, [&](auto number) { text = fmt::format("{}", number); })) return text;
  if (const bool* flag = TryAs<bool>()) return *flag ? "True" : "False";
  if (const Enum* enumerator = TryAs<Enum>()) return enumerator->info->NameOf(enumerator->number);
  if (const DateTime* date = TryAs<DateTime>()) return date->ToIso();
  return TypeName(Type());
}

void Value::ThrowIsNot(const std::string& wanted) const {
  throw Error("Expected a value of type {}, found {}", wanted, IsNull() ? "null" : TypeName(Type()));
}

}  // namespace kivo
