/*
 * Adds the input components to the class registry it is given.
 */
#include "engine/input/circle_collider.h"
#include "engine/input/raycast.h"
#include "engine/object/class_registry.h"

namespace kivo {

void RegisterEngineInput(ClassRegistry& classes) { classes.Add<CircleCollider, Raycaster>(); }

}  // namespace kivo
