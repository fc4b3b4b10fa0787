// Comparisons of vectors.
#pragma once

#include "core/math.h"

namespace kivo::VectorExtensions {

// One larger axis is enough: (1, 5) against (2, 3) is true.
inline bool IsBiggerOrEqual(Vec2i a, Vec2i b) { return a.x > b.x || a.y > b.y || a == b; }

template <int N, class T>
glm::vec<N, T> Abs(const glm::vec<N, T>& vector) {
  return glm::abs(vector);
}

// Whether the step from `current` to `next` is long enough to reach or pass `target`.
inline bool IsReached(Vec2 current, Vec2 next, Vec2 target) {
  const float step = glm::dot(next - current, next - current);
  const float way = glm::dot(target - current, target - current);
  return step >= way || std::abs(step - way) < 0.00001f;
}

}  // namespace kivo::VectorExtensions
