// The JSON form of fields that point at live things. It is for diagnostics and cannot be read back.
#pragma once

#include "core/class.h"
#include "entities/game_entity.h"

namespace kivo {

// An entity is written as {"index": its creation index}, anything else as {"value": `className`}.
template <class T, class Target>
void DescribeReference(Class<T>& c, std::string_view name, Target T::*member, std::string_view className) {
  const auto write = [member, className](T& component) {
    const Target& target = component.*member;
    if (!target) return Json();
    if constexpr (std::is_same_v<Target, GameEntityRef>) {
      return Json::Object({{"index", target->CreationIndex()}});
    } else {
      return Json::Object({{"value", className}});
    }
  };
  const auto read = [className](T&, const Json& json) {
    if (!json.IsNull()) throw Error("A reference to a {} cannot be read from JSON", className);
  };
  c.Field(name, write, read);
}

}  // namespace kivo
