// The untyped operations of a component class that describes its fields.
#pragma once

#include <utility>

#include "core/class.h"
#include "ecs/component_kind.h"

namespace kivo {

template <class T>
inline constexpr ComponentOps kComponentOps{
    .create = []() -> void* { return new T(); },
    .destroy = [](void* component) { delete static_cast<T*>(component); },
    .copy = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    .read =
        [](const Json& json, void* component) {
          T fresh{};  // A pooled instance still holds its last owner's values.
          ReadJson(json, fresh);
          *static_cast<T*>(component) = std::move(fresh);
        },
    .write = [](const void* component) { return ToJson(*static_cast<const T*>(component)); },
};

}  // namespace kivo
