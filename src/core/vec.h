// The vector types, for headers that hold vectors and need nothing else of core/math.h.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kivo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;

}  // namespace kivo
