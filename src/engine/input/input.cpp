/*
 * Queues what is fed as closures and runs them once a frame in Deliver, which also clears the
 * flags of the frame and reports the fingers. The feeding methods touch nothing but the queue;
 * Press, Move, Lift and Stroke change the state when their closure runs. Press and Lift tell the
 * signals first and the pointer dispatcher after, while keys and text go to the keyboard focus.
 */
#include "engine/input/input.h"

#include "core/log.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/object/engine.h"

namespace kivo {
namespace {

PointerDispatcher& Dispatcher() { return Singleton<PointerDispatcher>(); }

void Tell(const Signal<const Finger&>& signal, const Finger& finger) {
  Guarded("a finger's event", [&] { signal(finger); });
}

}  // namespace

Input::Input() {
  FrameEvents& events = Singleton<FrameEvents>();
  events.input.Connect(this, &Input::Deliver);
  // No release is reported for what is let go of elsewhere.
  events.focusChanged.Connect(*this, [this](bool focused) {
    if (!focused) LiftAllFingers();
  });
}

void Input::FingerDown(int64_t id, Vec2 position) {
  queue_.emplace_back([=, this] { Press(id, position); });
}

void Input::FingerMove(int64_t id, Vec2 position) {
  queue_.emplace_back([=, this] { Move(id, position); });
}

void Input::FingerUp(int64_t id, Vec2 position) {
  // The last position goes through Move first, so that the lift and its click test see where the
  // finger ended.
  FingerMove(id, position);
  queue_.emplace_back([=, this] { Lift(id, false); });
}

void Input::LiftAllFingers() {
  queue_.emplace_back([this] {
    while (!fingers_.empty()) Lift(fingers_.front().id, true);
    // Sets nothing in wentUp_, so WentUp stays false for keys let go of in this way.
    held_.reset();
  });
}

void Input::Wheel(Vec2 position, float notches) {
  queue_.emplace_back([=] { Dispatcher().Wheel(position, notches); });
}

void Input::KeyDown(Key key) {
  if (key != Key::None) queue_.emplace_back([=, this] { Stroke(key); });
}

void Input::KeyUp(Key key) {
  queue_.emplace_back([=, this] {
    // A key that goes down and up within one frame answers true to both WentDown and WentUp,
    // though it is no longer held.
    if (IsHeld(key)) wentUp_.set(Index(key));
    held_.reset(Index(key));
  });
}

void Input::Type(std::string text) {
  queue_.emplace_back([text = std::move(text)] { Singleton<KeyboardFocus>().SendText(text); });
}

void Input::Deliver() {
  pointerWentDown_ = false;
  wentDown_.reset();
  wentUp_.reset();
  // What a handler feeds waits for the next frame.
  for (const Event& event : std::exchange(queue_, {})) Guarded("input", event);
  // Runs after the queue, so three moves in one frame give a single update, from the last reported
  // place to the newest.
  for (Finger& finger : fingers_) Report(finger);
}

Finger* Input::Find(int64_t id) {
  const auto found = std::ranges::find(fingers_, id, &Finger::id);
  return found == fingers_.end() ? nullptr : &*found;
}

void Input::Press(int64_t id, Vec2 position) {
  // A repeated press of the same id cancels the earlier one, which keeps the ids in fingers_
  // unique.
  Lift(id, true);
  pointerPosition_ = position;
  pointerWentDown_ = true;
  Tell(fingerDown, fingers_.emplace_back(Finger{id, position, position}));
  Dispatcher().Press(id, position);
}

void Input::Move(int64_t id, Vec2 position) {
  pointerPosition_ = position;
  if (Finger* finger = Find(id)) finger->screenPosition = position;
  Dispatcher().Move(id, position);
}

void Input::Report(Finger& finger) {
  Tell(fingerUpdate, finger);
  finger.lastScreenPosition = finger.screenPosition;
}

void Input::Lift(int64_t id, bool cancelled) {
  Finger* const down = Find(id);
  if (!down) return;
  if (down->screenPosition != down->lastScreenPosition) Report(*down);
  // The copy outlives the erasure, so handlers of fingerUp get the finger when Fingers() no longer
  // lists it.
  Finger finger = *down;
  finger.cancelled = cancelled;
  std::erase_if(fingers_, [id](const Finger& other) { return other.id == id; });
  Tell(fingerUp, finger);
  Dispatcher().Release(id, cancelled);
}

void Input::Stroke(Key key) {
  // A repeat finds the key already held, so it is sent to the focus again but does not count as
  // going down.
  if (!IsHeld(key)) wentDown_.set(Index(key));
  held_.set(Index(key));
  Singleton<KeyboardFocus>().SendKey(key);
}

}  // namespace kivo
