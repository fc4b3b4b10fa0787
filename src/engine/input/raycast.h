// What of the interface lies under a point of the screen.
#pragma once

#include "core/math.h"
#include "engine/object/component.h"

namespace kivo {

class RectTransform;

// A root canvas always takes touches. One that overrides sorting takes them only with this beside it.
class Raycaster final : public Component {};

// Lets a component cut holes in the graphics of its object and of those below it.
class IRaycastFilter {
 public:
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

 protected:
  ~IRaycastFilter() = default;
};

// The object of the topmost graphic that catches a touch there, or null.
Object* Raycast(Vec2 screenPoint);
inline bool IsOverInterface(Vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }

// False when an opacity group around the object forbids its use.
bool GroupsAllowInteraction(const Object& object);

// These see through the camera of the object's canvas.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
Vec2 LocalToScreen(const Object& object, Vec2 localPoint);
bool ContainsScreenPoint(const RectTransform& rectangle, Vec2 screenPoint);

}  // namespace kivo
