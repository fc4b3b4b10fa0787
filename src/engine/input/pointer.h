// What a component implements to be told of touches on the graphics of its object and of those below it.
// The nearest object with an enabled handler, from the touched graphic upwards, gets the event.
#pragma once

#include "core/math.h"

namespace kivo {

struct PointerEvent {
  Vec2 position{};       // in screen pixels
  Vec2 pressPosition{};  // where the finger came down
};

class IPointerHandler {
 public:
  // False leaves the touch to the next handler up.
  virtual bool TakesPointer() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every press: the finger lifted, or something around the object began to drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the release, when the finger is still on the object and nothing else was dragged.
  virtual void OnPointerClick(const PointerEvent&) {}
  // For the mouse, and for a finger while it is down.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

 protected:
  ~IPointerHandler() = default;
};

class IDragHandler {
 public:
  // A finger came down that may turn into a drag.
  virtual void OnTouch() {}
  // Of nested handlers, the nearest that takes the drag's direction gets it.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  // False passes the wheel on to the next handler up.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~IDragHandler() = default;
};

}  // namespace kivo
