// Sends an entity on its way from where it is now, replacing any move it is making. One without a position stays.
#pragma once

#include "engine/motion/easing.h"
#include "entities/fwd.h"

namespace kivo::MoveExtensions {

inline constexpr float kNoLimit = -1;

// With `bezier` it goes in an arc, and the ease is not used.
void AddMove(GameEntity& entity, Vec3 target, float duration, EaseType easeType = EaseType::Lerp, bool bezier = false);

void AddMoveWithSpeed(GameEntity& entity, Vec3 target, float speed, float maxDuration = kNoLimit,
                      EaseType easeType = EaseType::Lerp, bool bezier = false);

// Follows `target`, and stops where it is if that goes away.
void AddMoveWithSpeed(GameEntity& entity, GameEntity& target, Vec3 offset, float speed, float maxDuration = kNoLimit,
                      EaseType easeType = EaseType::Lerp, bool bezier = false);

}  // namespace kivo::MoveExtensions
