// How values go to JSON and back: ToJson(value), FromJson<T>(json), ReadJson(json, value).
//
// Known here: numbers, texts, enumerations (read by name or number, written as number), vectors ({"x":1,"y":2} or
// [1, 2]), colours ("#RRGGBB[AA]"), dates, optionals, lists, maps and shared records. class.h adds described classes.
// A type with a form of its own gives `static T FromJson(const Json&)`, and `Json ToJson() const` if it is ever saved.
// Null reads as an empty text, list, map or optional; any other wrong kind is an error that tells the path to it.
#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "core/date_time.h"
#include "core/json.h"
#include "core/math.h"
#include "core/ordered_map.h"
#include "core/ref.h"
#include "core/type_name.h"

namespace kivo {

struct ReadContext {
  bool strict = false;       // whether a member that no field reads is an error
  Tracked* owner = nullptr;  // the engine object being built, from which references are looked up
};

template <class T>
struct Codec;

template <class T>
concept Writable = requires(const T& value) {
  Codec<T>::Write(value);
};

template <class T>
void ReadJson(const Json& json, T& value, const ReadContext& context = {}) {
  Codec<T>::Read(json, value, context);
}

template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
  T value{};
  ReadJson(json, value, context);
  return value;
}

[[noreturn]] void ThrowNotWritable(const std::type_info& type);

template <class T>
Json ToJson(const T& value) {
  if constexpr (Writable<T>) {
    return Codec<T>::Write(value);
  } else {
    ThrowNotWritable(typeid(T));
  }
}

// Calls `read` and puts `where` in front of the message of any error.
template <class Function>
decltype(auto) Within(std::string_view where, Function&& read) {
  try {
    return read();
  } catch (const std::exception& error) {
    throw Error("{}: {}", where, error.what());
  }
}

// The types that codec.cpp reads and writes.
template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <OneOf<bool, float, double, std::string, Json, Vec2, Vec3, Vec2i, Vec3i, Color, DateTime> T>
struct Codec<T> {
  static void Read(const Json& json, T& value, const ReadContext&);
  static Json Write(const T& value);
};

int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
int64_t ReadEnum(const Json& json, const EnumInfo& info);
Json KeyAsNumber(const std::string& name);

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
  static void Read(const Json& json, T& value, const ReadContext&) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(ReadInteger(json, Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX)));
  }
  static Json Write(T value) { return value; }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Json& json, T& value, const ReadContext&) {
    value = static_cast<T>(ReadEnum(json, EnumOf<T>()));
  }
  static Json Write(T value) { return static_cast<int64_t>(value); }
};

template <class T>
concept HasOwnJsonForm = requires(const Json& json) {
  T::FromJson(json);
};

template <HasOwnJsonForm T>
struct Codec<T> {
  static void Read(const Json& json, T& value, const ReadContext&) { value = T::FromJson(json); }
  static Json Write(const T& value) requires requires { value.ToJson(); }
  { return value.ToJson(); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Json& json, std::optional<T>& value, const ReadContext& context) {
    json.IsNull() ? value.reset() : ReadJson(json, value.emplace(), context);
  }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
requires(!std::is_polymorphic_v<T>) struct Codec<std::shared_ptr<T>> {
  static void Read(const Json& json, std::shared_ptr<T>& value, const ReadContext& context) {
    value = json.IsNull() ? nullptr : std::make_shared<T>(FromJson<std::remove_const_t<T>>(json, context));
  }
  static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& list, const ReadContext& context) {
    list.clear();
    if (json.IsNull()) return;
    for (const Json& item : json.Items()) {
      Within(std::to_string(list.size()), [&] { list.push_back(FromJson<T>(item, context)); });
    }
  }
  static Json Write(const std::vector<T>& list) {
    Json json = Json::Array();
    for (const T& item : list) json.Push(ToJson(item));
    return json;
  }
};

// Keys may be texts, integers or enumerators.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static void Read(const Json& json, OrderedMap<K, V>& map, const ReadContext& context) {
    map.clear();
    if (json.IsNull()) return;
    for (const Json::Member& member : json.Members()) {
      const Json key = std::is_same_v<K, std::string> ? Json(member.name) : KeyAsNumber(member.name);
      Within(member.name, [&] { map.Set(FromJson<K>(key), FromJson<V>(member.value, context)); });
    }
  }
  static Json Write(const OrderedMap<K, V>& map) {
    Json json = Json::Object();
    for (const auto& [key, value] : map) json.Members().push_back({NameOf(key), ToJson(value)});
    return json;
  }
  static std::string NameOf(const K& key) {
    if constexpr (std::is_enum_v<K>)
      return EnumName(key);
    else if constexpr (std::is_integral_v<K>)
      return std::to_string(key);
    else
      return key;
  }
};

}  // namespace kivo
