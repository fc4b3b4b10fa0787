/*
 * Keeps one shared list of the enabled colliders, which a collider joins in OnEnable and leaves in
 * OnDisable, and answers OverlapCircle by walking that list. The list holds bare pointers, so it
 * relies on OnDisable running before a collider goes away.
 */
#include "engine/input/circle_collider.h"

#include "core/singleton.h"
#include "engine/object/object.h"

namespace kivo {
namespace {

struct EnabledColliders {
  std::vector<CircleCollider*> all;
};

}  // namespace

void CircleCollider::Describe(Class<CircleCollider>& c) {
  c.Base<Component>();
  c.Field("radius", &CircleCollider::radius);
  c.Field("offset", &CircleCollider::offset);
}

bool CircleCollider::Overlaps(Vec2 center, float otherRadius) const {
  const Affine& toWorld = Owner().LocalToWorld();
  // With world axes of lengths 2 and 3, a radius of 0.5 counts as 1.5.
  const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
  return glm::distance(toWorld(offset), center) <= radius * scale + otherRadius;
}

void CircleCollider::OnEnable() { Singleton<EnabledColliders>().all.push_back(this); }
void CircleCollider::OnDisable() { std::erase(Singleton<EnabledColliders>().all, this); }

int OverlapCircle(Vec2 center, float radius, std::span<CircleCollider*> found) {
  int count = 0;
  for (CircleCollider* collider : Singleton<EnabledColliders>().all) {
    if (count == std::ssize(found)) break;
    if (collider->Overlaps(center, radius)) found[count++] = collider;
  }
  return count;
}

}  // namespace kivo
