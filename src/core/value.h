// A value of any type, for the few places where types meet data: bound properties, the argument of a view model,
// script results, analytics parameters.
//
// Most things are held as they are. A few are brought into one form, so that readers need not know every type:
// any text becomes std::string, an empty optional null, a vector a Value::List, a map a List of Value::Pair, and an
// enumerator a Value::Enum (which As<E>() turns back).
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/type_name.h"

namespace kivo {

class Value {
 public:
  using List = std::vector<Value>;
  struct Pair;
  struct Enum {
    int64_t number;
    const EnumInfo* info;
  };

  Value() = default;
  Value(std::nullptr_t) {}

  template <class T>
  requires(!std::is_same_v<T, Value>) Value(const T& value) { Hold(value); }

  bool IsNull() const { return !held_.has_value(); }
  bool IsNumber() const;  // int, int64_t, size_t, float or double
  const std::type_info& Type() const { return held_.type(); }

  // These three want exactly the type that was stored.
  template <class T>
  bool Is() const {
    if constexpr (std::is_enum_v<T>) {
      return Is<Enum>() && As<Enum>().info == &EnumOf<T>();
    } else {
      return TryAs<T>() != nullptr;
    }
  }

  template <class T>
  const T* TryAs() const {
    return std::any_cast<T>(&held_);
  }

  template <class T>
  std::conditional_t<std::is_enum_v<T>, T, const T&> As() const {
    if (!Is<T>()) ThrowIsNot(TypeName(typeid(T)));
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(As<Enum>().number);
    } else {
      return *TryAs<T>();
    }
  }

  double ToNumber() const;     // of any number, bool or enumerator
  std::string ToText() const;  // "" for null, "True", "2.5", an enumerator's name, else the type's name

 private:
  template <class T>
  void Hold(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      held_ = std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
      held_ = Enum{static_cast<int64_t>(value), &EnumOf<T>()};
    } else {
      held_.emplace<T>(value);
    }
  }

  template <class T>
  void Hold(const std::optional<T>& value) {
    if (value) *this = Value(*value);
  }

  template <class T>
  void Hold(const std::vector<T>& items) {
    List& list = held_.emplace<List>();
    for (const T& item : items) list.push_back(Value(item));
  }

  template <class K, class V>
  void Hold(const OrderedMap<K, V>& map);

  [[noreturn]] void ThrowIsNot(const std::string& wanted) const;

  std::any held_;
};

struct Value::Pair {
  Value key;
  Value value;
};

template <class K, class V>
void Value::Hold(const OrderedMap<K, V>& map) {
  List& list = held_.emplace<List>();
  for (const auto& [key, value] : map) list.push_back(Pair{key, value});
}

}  // namespace kivo
