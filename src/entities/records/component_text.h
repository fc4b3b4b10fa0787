// How the components that identify an entity read in a log.
#pragma once

#include <fmt/core.h>

#include "entities/components.h"

namespace kivo {

inline std::string ToString(const UniqueIdComponent& component) { return "UniqueId=" + component.id; }
inline std::string ToString(const ConfigIdComponent& component) { return "ConfigId=" + component.id; }
inline std::string ToString(const TagComponent& component) { return "Tags=" + component.tags.value_or(""); }
inline std::string ToString(const GridElementPositionComponent& component) {
  const Vec3i& cell = component.position;
  return fmt::format("GridElementPosition=({}, {}, {})", cell.x, cell.y, cell.z);
}

}  // namespace kivo
