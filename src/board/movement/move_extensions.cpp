/*
 * Writes the Move component that MoveSystem then advances, with the present position as the start
 * and no time elapsed. The speed versions first turn distance into a duration.
 */
#include "board/movement/move_extensions.h"

#include "entities/contexts.h"

namespace kivo::MoveExtensions {
namespace {

float TravelTime(GameEntity& entity, Vec3 target, float speed, float maxDuration) {
  // A speed of 0 counts as 1. A distance of 10 at speed 4 takes 2.5 seconds, or 2 if that is the
  // limit.
  const float duration = glm::distance(entity.position().value, target) / (speed == 0 ? 1 : speed);
  return maxDuration >= 0 ? std::min(duration, maxDuration) : duration;
}

}  // namespace

void AddMove(GameEntity& entity, Vec3 target, float duration, EaseType easeType, bool bezier) {
  if (entity.hasPosition()) entity.ReplaceMove(entity.position().value, target, {}, duration, 0, easeType, bezier);
}

void AddMoveWithSpeed(GameEntity& entity, Vec3 target, float speed, float maxDuration, EaseType easeType, bool bezier) {
  if (entity.hasPosition()) AddMove(entity, target, TravelTime(entity, target, speed, maxDuration), easeType, bezier);
}

void AddMoveWithSpeed(GameEntity& entity, GameEntity& target, Vec3 offset, float speed, float maxDuration,
                      EaseType easeType, bool bezier) {
  if (!entity.hasPosition() || !target.hasPosition()) return;
  // Measured once, without the offset; a target that moves does not change the duration.
  const float duration = TravelTime(entity, target.position().value, speed, maxDuration);
  entity.ReplaceMove(entity.position().value, offset, target, duration, 0, easeType, bezier);
}

}  // namespace kivo::MoveExtensions
