// From the screen to the board, and what lies there.
#pragma once

#include <array>

#include "core/math.h"
#include "entities/fwd.h"

namespace kivo::InputExtensions {

Vec3 GetWorldPosition(GameEntity& cameraEntity, Vec2 screenPosition);
// Raised by the configured offset, so that a finger does not hide what it picks.
Vec3 GetWorldPositionWithOffset(GameEntity& cameraEntity, Vec2 screenPosition);
Vec2 GetScreenPosition(GameEntity& cameraEntity, Vec3 worldPosition);

// What one pick found. Only the first ten colliders under the circle are looked at.
struct Picked {
  static constexpr size_t kCapacity = 10;

  GameEntity* const* begin() const { return entities.data(); }
  GameEntity* const* end() const { return entities.data() + count; }

  std::array<GameEntity*, kCapacity> entities{};
  size_t count = 0;
};

using Condition = bool (*)(GameEntity&);

// An entity is listed once for each of its colliders.
Picked GetObjects(Vec2 worldPosition, Condition condition, float radius);
GameEntityRef GetObject(Vec2 worldPosition, Condition condition, float radius);
GameEntityRef GetTargetObject(Vec2 worldPosition, GameEntity& targetEntity, Condition condition, float radius);

}  // namespace kivo::InputExtensions
