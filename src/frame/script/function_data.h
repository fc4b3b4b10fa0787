// The context of one run of a script: the caller fills what it needs and reads the results afterwards.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "core/ordered_map.h"
#include "core/value.h"

namespace kivo {

struct FunctionData {
  std::optional<int> seed;         // makes the random functions repeat
  bool isSandbox = false;          // report what would be given, and give nothing
  std::string source = "unknown";  // what caused the run, for analytics
  std::string item;                // the product or reward that caused it
  OrderedMap<std::string, Value> args;
  std::map<std::string, std::any, std::less<>> returnData;

  // Nothing when the caller gave no such argument. These three throw when the entry is not exactly a T.
  template <class T>
  std::optional<T> GetArg(std::string_view id) const {
    const Value* arg = args.Find(id);
    return arg && !arg->IsNull() ? std::optional<T>(arg->As<T>()) : std::nullopt;
  }

  // Starts out as an empty T, so results add up over all calls of a run. The reference stays good as keys are added.
  template <class T>
  T& GetReturnData(std::string_view id) {
    auto entry = returnData.find(id);
    if (entry == returnData.end()) entry = returnData.emplace(id, T()).first;
    return Checked(std::any_cast<T>(&entry->second), id);
  }

  template <class T>
  const T* FindReturnData(std::string_view id) const {
    const auto entry = returnData.find(id);
    return entry == returnData.end() ? nullptr : &Checked(std::any_cast<T>(&entry->second), id);
  }

  // What the reward functions gave, by id.
  OrderedMap<std::string, double>& Currencies() { return GetReturnData<OrderedMap<std::string, double>>("currencies"); }
  OrderedMap<std::string, int>& Birds() { return GetReturnData<OrderedMap<std::string, int>>("birds"); }
  OrderedMap<std::string, int>& Boxes() { return GetReturnData<OrderedMap<std::string, int>>("boxes"); }

 private:
  template <class T>
  static T& Checked(T* value, std::string_view id) {
    if (!value) throw Error("The return data '{}' is not a {}", id, TypeName(typeid(T)));
    return *value;
  }
};

}  // namespace kivo
