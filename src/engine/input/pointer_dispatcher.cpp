/*
 * Follows one finger in touch_ from press to release and turns it into calls on the handlers that
 * Raycast and FindHandling lead to. Press records the touch, Move may turn it into a drag through
 * BeginDrag, and Release ends it. While there is no touch, Move only drives hovering. Objects are
 * kept as Ref because a handler may destroy them between two calls.
 */
#include "engine/input/pointer_dispatcher.h"

#include "core/singleton.h"
#include "engine/input/handlers.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/raycast.h"
#include "engine/object/rect_transform.h"
#include "engine/object/screen.h"

namespace kivo {
namespace {

constexpr float kDragThreshold = 0.02f;  // of the screen's width

Object* PointerHandlerOf(Object* graphic) {
  return FindHandling<IPointerHandler>(graphic, [](IPointerHandler& handler) { return handler.TakesPointer(); });
}

}  // namespace

void PointerDispatcher::Press(int64_t finger, Vec2 position) {
  if (touch_) return;
  Object* const graphic = Raycast(position);
  KeyboardFocus& focus = Singleton<KeyboardFocus>();
  // Comes before the return for a missing graphic, so a press on empty space drops the focus too.
  // A press on the focused object or below it keeps the focus.
  if (focus.Selected() && !(graphic && graphic->IsWithin(*focus.Selected()))) focus.Select(nullptr);
  if (!graphic) return;

  touch_ = {.finger = finger, .event = {position, position}, .graphic = graphic, .pressed = PointerHandlerOf(graphic)};
  for (Object* object = graphic; object; object = object->Parent()) SendTo(Ref(object), &IDragHandler::OnTouch);
  Hover(touch_->pressed.Get());
  SendTo(touch_->pressed, &IPointerHandler::OnPointerDown, touch_->event);
}

void PointerDispatcher::Move(int64_t finger, Vec2 position) {
  if (!touch_) return Hover(PointerHandlerOf(Raycast(position)));
  if (touch_->finger != finger) return;
  touch_->event.position = position;
  // On a screen 1000 pixels wide this is 20: straying 15 is still a steady tap, straying 25 begins
  // a drag.
  const float threshold = kDragThreshold * Singleton<Screen>().Size().x;
  if (!touch_->strayed && glm::distance(position, touch_->event.pressPosition) > threshold) BeginDrag();
  SendTo(touch_->dragged, &IDragHandler::OnDrag, touch_->event);
}

void PointerDispatcher::Release(int64_t finger, bool cancelled) {
  if (!touch_ || touch_->finger != finger) return;
  // Emptied before any handler is called, so that handlers meet a dispatcher without a touch.
  const Touch touch = *std::exchange(touch_, std::nullopt);
  // Decided before OnPointerUp, whose handler may change what lies under the finger.
  const bool click = !cancelled && EndsInClick(touch);
  SendTo(touch.pressed, &IPointerHandler::OnPointerUp, touch.event);
  if (click) SendTo(touch.pressed, &IPointerHandler::OnPointerClick, touch.event);
  SendTo(touch.dragged, &IDragHandler::OnEndDrag, touch.event);
  Hover(nullptr);
}

void PointerDispatcher::Wheel(Vec2 position, float notches) const {
  // The search itself delivers the wheel: it calls OnWheel on one handler after another upwards
  // and stops at the first that returns true.
  FindHandling<IDragHandler>(Raycast(position), [=](IDragHandler& handler) { return handler.OnWheel(notches); });
}

void PointerDispatcher::Hover(Object* handler) {
  if (hovered_ == handler) return;
  // hovered_ already names the new object while the old one is told of the exit.
  SendTo(std::exchange(hovered_, handler), &IPointerHandler::OnPointerExit);
  SendTo(hovered_, &IPointerHandler::OnPointerEnter);
}

void PointerDispatcher::BeginDrag() {
  Touch& touch = *touch_;
  // Set even if no handler takes the drag, so the direction is judged once in a touch and a later
  // turn of the finger starts nothing.
  touch.strayed = true;
  const Vec2 direction = touch.event.position - touch.event.pressPosition;
  touch.dragged = FindHandling<IDragHandler>(touch.graphic.Get(),
                                             [=](IDragHandler& handler) { return handler.TakesDrag(direction); });
  // Without a drag `pressed` stays, and the touch can still click if it ends over the same
  // handler.
  if (!touch.dragged) return;
  // Emptying `pressed` keeps Release from sending a second OnPointerUp or a click after a drag.
  SendTo(std::exchange(touch.pressed, nullptr), &IPointerHandler::OnPointerUp, touch.event);
  SendTo(touch.dragged, &IDragHandler::OnBeginDrag, touch.event);
}

bool PointerDispatcher::EndsInClick(const Touch& touch) {
  if (!touch.pressed) return false;
  const Vec2 position = touch.event.position;
  if (touch.pressed == PointerHandlerOf(Raycast(position))) return true;
  // A button shrinks when pressed, and may have drawn its edge from under a finger that never moved.
  return !touch.strayed && touch.graphic && !ContainsScreenPoint(touch.graphic->Rectangle(), position);
}

}  // namespace kivo
