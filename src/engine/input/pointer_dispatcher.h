// Turns fingers into presses, clicks and drags on the interface. Only one finger at a time works the interface, so
// two buttons can never be pressed together.
#pragma once

#include <cstdint>
#include <optional>

#include "core/ref.h"
#include "engine/input/pointer.h"

namespace kivo {

class Object;

class PointerDispatcher {
 public:
  void Press(int64_t finger, Vec2 position);
  void Move(int64_t finger, Vec2 position);
  void Release(int64_t finger, bool cancelled);
  void Wheel(Vec2 position, float notches) const;

 private:
  struct Touch {
    int64_t finger;
    PointerEvent event;
    Ref<Object> graphic;  // what it came down on
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool strayed = false;  // it has moved too far for a steady tap
  };

  void Hover(Object* handler);
  void BeginDrag();
  static bool EndsInClick(const Touch& touch);

  std::optional<Touch> touch_;
  Ref<Object> hovered_;
};

}  // namespace kivo
