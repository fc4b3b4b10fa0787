/*
 * Moves each entity along its line or arc by elapsed time, looking the target up anew every frame
 * so that a moving one can be followed.
 */
#include "board/movement/move_system.h"

#include "engine/motion/easing.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

constexpr float kArcLift = 2;

std::optional<Vec3> TargetOf(const MoveComponent& move) {
  if (!move.targetEntity) return move.targetPosition;
  if (!move.targetEntity->hasPosition() || move.targetEntity->isDestroyed()) return std::nullopt;
  return move.targetEntity->position().value + move.targetPosition;
}

Vec3 PointOnTheWay(const MoveComponent& move, Vec3 target) {
  const float t = move.currentDuration / move.duration;
  if (!move.bezier) return LerpUnclamped(move.startPosition, target, Easing::Ease(move.easeType, t));
  const Vec2 control = Vec2(move.startPosition + target) / 2.f + Vec2(0, kArcLift);
  return {Easing::Bezier(t, target, control, move.startPosition), 0};
}

}  // namespace

void MoveSystem::Execute() {
  // Finished moves are removed inside the loop, hence the snapshot.
  for (GameEntity& mover : moving_.Snapshot()) {
    MoveComponent& move = mover.move();
    const std::optional<Vec3> target = TargetOf(move);
    // The test looks one frame ahead, so the last step lands exactly on the target and a duration
    // of 0 never reaches the division.
    const bool goesOn = target && move.currentDuration + Time::Delta() < move.duration;
    if (target) mover.ReplacePosition(goesOn ? PointOnTheWay(move, *target) : *target);
    if (goesOn)
      move.currentDuration += Time::Delta();
    else
      mover.RemoveMove();
  }
}

}  // namespace kivo
