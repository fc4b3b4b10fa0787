// What the player does: Singleton<Input>(). The window or the test driver feeds it at any time, and everything is
// delivered, in the order it came, in the input phase of the next frame. Positions are pixels from the lower left.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/signal.h"
#include "engine/input/key.h"

namespace kivo {

struct Finger {
  int64_t id = 0;
  Vec2 screenPosition{};
  Vec2 lastScreenPosition{};  // at its last update
  bool cancelled = false;     // on lifting: it was taken away, so it must not count as a tap
};

class Input : public Tracked {
 public:
  Input();

  void FingerDown(int64_t id, Vec2 position);
  void FingerMove(int64_t id, Vec2 position);  // of a finger that is not down, moves only the pointer
  void FingerUp(int64_t id, Vec2 position);
  void LiftAllFingers();                     // cancels them, and lets go of the keys
  void Wheel(Vec2 position, float notches);  // positive is away from the player
  void KeyDown(Key key);                     // again for each repeat
  void KeyUp(Key key);
  void Type(std::string text);

  // Where a finger or the mouse was last seen.
  Vec2 PointerPosition() const { return pointerPosition_; }
  const std::vector<Finger>& Fingers() const { return fingers_; }

  // These three are about the present frame.
  bool PointerWentDown() const { return pointerWentDown_; }
  bool WentDown(Key key) const { return wentDown_[Index(key)]; }
  bool WentUp(Key key) const { return wentUp_[Index(key)]; }
  bool IsHeld(Key key) const { return held_[Index(key)]; }

  // A finger is updated once in each frame that it is down, moving or not, and before it lifts if it has moved.
  // These tell of every finger, whether or not it is over the interface.
  Signal<const Finger&> fingerDown;
  Signal<const Finger&> fingerUpdate;
  Signal<const Finger&> fingerUp;

 private:
  using Keys = std::bitset<32>;
  using Event = std::function<void()>;

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  void Deliver();
  Finger* Find(int64_t id);
  void Press(int64_t id, Vec2 position);
  void Move(int64_t id, Vec2 position);
  void Report(Finger& finger);
  void Stroke(Key key);
  void Lift(int64_t id, bool cancelled);

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  Vec2 pointerPosition_{};
  bool pointerWentDown_ = false;
  Keys wentDown_, wentUp_, held_;
};

}  // namespace kivo
