/*
 * Turns a JSON argument into a literal or a nested call, and later reads it as a T. FromJson
 * decides which of the two it is, and the readers then test `function_` to choose between running
 * the call and returning the stored value. A missing argument is reported when it is read, not
 * when it is parsed.
 */
#include "frame/script/kivo_script_property.h"

#include "core/string_utils.h"

namespace kivo {
namespace {

template <class T>
T Convert(const Value& result) {
  if constexpr (std::is_same_v<T, std::string>) {
    return result.ToText();
  } else {
    return result.As<T>();
  }
}

}  // namespace

template <OneOf<int, float, double, std::string> T>
KivoScriptProperty<T> KivoScriptProperty<T>::FromJson(const Json& json) {
  if (json.IsNull() || json.IsObject() || json.IsArray()) return {};
  if (json.IsString() && Trim(json.AsString()).starts_with(kNestedCallMark)) {
    // Starting from T() marks the argument as given, so Literal returns zero or an empty text here
    // instead of throwing.
    KivoScriptProperty nested{T()};
    nested.function_ = KivoScript::ParseNested(json.AsString());
    return nested;
  }
  if constexpr (std::is_same_v<T, std::string>) {
    // Lets a text argument be written without quotes: the number 5 becomes "5".
    if (!json.IsString()) return json.Dump();
  }
  return kivo::FromJson<T>(json);
}

template <OneOf<int, float, double, std::string> T>
const T& KivoScriptProperty<T>::Literal() const {
  if (!isGiven_) throw Error("A script call lacks one of its arguments");
  return value_;
}

template <OneOf<int, float, double, std::string> T>
T KivoScriptProperty<T>::GetValue(FunctionData* data) const {
  return function_ ? Convert<T>(function_->Execute(data)) : Literal();
}

template <OneOf<int, float, double, std::string> T>
std::vector<T> KivoScriptProperty<T>::GetAllPossibleValues() const {
  if (!function_) return {Literal()};
  std::vector<T> values;
  for (const Value& result : function_->GetAllPossibleResults()) values.push_back(Convert<T>(result));
  return values;
}

template <OneOf<int, float, double, std::string> T>
std::string KivoScriptProperty<T>::ToString() const {
  const AbstractKivoScriptFunction* function = function_.get();
  return function ? fmt::format("[Function] {}", TypeName(typeid(*function))) : Value(Literal()).ToText();
}

// The member bodies are in this source file, so other files can link only against the types
// instantiated here.
template class KivoScriptProperty<int>;
template class KivoScriptProperty<float>;
template class KivoScriptProperty<double>;
template class KivoScriptProperty<std::string>;

}  // namespace kivo
