// A circle by which an object of the world is found under a touch.
#pragma once

#include <span>

#include "core/math.h"
#include "engine/object/component.h"

namespace kivo {

class CircleCollider final : public Component {
 public:
  static void Describe(Class<CircleCollider>& c);

  // Follows the object's transform; the larger of its two scales counts.
  bool Overlaps(Vec2 center, float otherRadius) const;

  void OnEnable() override;
  void OnDisable() override;

  float radius = 0.5f;
  Vec2 offset{0, 0};
};

// Writes the enabled colliders that touch the circle, in the order they were enabled, until `found` is full.
// Returns how many it wrote.
int OverlapCircle(Vec2 center, float radius, std::span<CircleCollider*> found);

}  // namespace kivo
