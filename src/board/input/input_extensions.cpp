/*
 * Converts between screen and board points through the camera entity's controller, and finds
 * enabled entities whose circle colliders lie under a point. The single-object lookups are built
 * on GetObjects, so they share its collider limit and its filter.
 */
#include "board/input/input_extensions.h"

#include "board/camera/camera_controller.h"
#include "core/singleton.h"
#include "engine/draw/camera.h"
#include "engine/input/circle_collider.h"
#include "engine/object/screen.h"
#include "entities/contexts.h"
#include "entities/entity_link.h"

namespace kivo::InputExtensions {

Vec3 GetWorldPosition(GameEntity& cameraEntity, Vec2 screenPosition) {
  // The conversion wants a distance from the camera: for one that faces along z from z = -10 this
  // is 10, which lands on the plane z = 0.
  const float depth = -cameraEntity.position().value.z;
  return cameraEntity.camera().cameraController->GetCamera().ScreenToWorldPoint(Vec3(screenPosition, depth));
}

Vec3 GetWorldPositionWithOffset(GameEntity& cameraEntity, Vec2 screenPosition) {
  constexpr float kReferenceTallness = 16.f / 9;
  const Vec2 screen = Singleton<Screen>().Size();
  // The offset grows with the tallness of the screen: at 1080 by 1920 the factor is 1, at 1080 by
  // 2400 it is 2.22 / 1.78 = 1.25.
  screenPosition.y +=
      screen.y / screen.x / kReferenceTallness * static_cast<float>(ConfigCtx().inputConfig().touchOffset);
  return GetWorldPosition(cameraEntity, screenPosition);
}

Vec2 GetScreenPosition(GameEntity& cameraEntity, Vec3 worldPosition) {
  return cameraEntity.camera().cameraController->GetCamera().WorldToScreenPoint(worldPosition);
}

Picked GetObjects(Vec2 worldPosition, Condition condition, float radius) {
  std::array<CircleCollider*, Picked::kCapacity> colliders;
  Picked picked;
  for (const CircleCollider* collider : std::span(colliders).first(OverlapCircle(worldPosition, radius, colliders))) {
    const GameEntityRef entity = EntityLink::GameEntityInParents(collider->Owner());
    if (entity && entity.IsEnabled() && condition(*entity)) picked.entities[picked.count++] = &*entity;
  }
  return picked;
}

GameEntityRef GetObject(Vec2 worldPosition, Condition condition, float radius) {
  // The array starts out zeroed, so the front is null when nothing was found.
  return GetObjects(worldPosition, condition, radius).entities.front();
}

GameEntityRef GetTargetObject(Vec2 worldPosition, GameEntity& targetEntity, Condition condition, float radius) {
  return std::ranges::count(GetObjects(worldPosition, condition, radius), &targetEntity) > 0 ? &targetEntity : nullptr;
}

}  // namespace kivo::InputExtensions
