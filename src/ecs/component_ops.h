// The untyped operations of a component class that describes its fields.
#pragma once

#include <utility>

#include "core/class.h"
#include "ecs/component_kind.h"

namespace kivo {

template <class T>
concept HoldsEntities = T::kHoldsEntities;

template <class T>
void EmptyInstance(void* component) {
  *static_cast<T*>(component) = T();
}

// What any class of instances needs, with its own way to and from JSON.
template <class T>
constexpr ComponentOps InstanceOps(void (*read)(const Json& json, void* component),
                                   Json (*write)(const void* component)) {
  return {
      .size = sizeof(T),
      .create = []() -> void* { return new T(); },
      .destroy = [](void* component) { delete static_cast<T*>(component); },
      .createPage = [](std::size_t count) -> void* { return new T[count](); },
      .destroyPage = [](void* page) { delete[] static_cast<T*>(page); },
      .letGo = HoldsEntities<T> ? &EmptyInstance<T> : nullptr,
      .copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      .read = read,
      .write = write,
  };
}

template <class T>
inline constexpr ComponentOps kComponentOps = InstanceOps<T>(
    [](const Json& json, void* component) {
      T fresh{};  // The instance may still hold what the entity removed before.
      ReadJson(json, fresh);
      *static_cast<T*>(component) = std::move(fresh);
    },
    [](const void* component) { return ToJson(*static_cast<const T*>(component)); });

}  // namespace kivo
