// Tweens: a change spread over time, advanced once a frame after the routines.
//
//   Tweens::Scale(Owner(), 1.2f, 0.3f).Ease(EaseType::BackOut).Delay(0.1f).OnComplete([this] { Sparkle(); });
//
// Every tween has an owner and ends silently with it, so its callbacks may use the owner freely. It takes its start
// value when it begins, after its delay. The default ease is QuadOut.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ref.h"
#include "engine/motion/easing.h"

namespace kivo {

class Object;
struct TweenState;

// A handle: dropping it leaves the tween running, and using it after the end does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween Ease(EaseType type) const;
  Tween Ease(std::function<float(float)> curve) const;
  Tween Delay(float seconds) const;
  Tween InRealTime() const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  bool IsActive() const;
  float TotalDuration() const;  // with the delay
  void Complete() const;        // jumps to the end, with all callbacks
  void Kill() const;            // stops where it is, with none

 private:
  Tween Edit(auto change) const;

  std::weak_ptr<TweenState> state_;
};

// Lays tweens out on one time line, so that they can be completed or killed together.
class TweenSequence {
 public:
  TweenSequence& Insert(float at, Tween tween);
  TweenSequence& Append(Tween tween) { return Insert(duration_, std::move(tween)); }
  TweenSequence& AppendInterval(float seconds);

  float Duration() const { return duration_; }
  bool IsActive() const;
  void Complete();  // both leave the sequence empty
  void Kill();

 private:
  std::vector<Tween> tweens_;
  float duration_ = 0;
};

namespace Tweens {

// Calls `apply` with the eased progress, from 0 to 1.
Tween Progress(const Tracked& owner, float duration, std::function<void(float)> apply);
Tween After(const Tracked& owner, float seconds, std::function<void()> callback);

// Moves whatever `get` gives and `set` takes (a float, vector or colour) to `to`.
template <class T>
Tween To(const Tracked& owner, auto get, auto set, T to, float duration) {
  return Progress(owner, duration, [get, set, to, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(t == 1 ? to : LerpUnclamped(*from, to, t));
  });
}

Tween Number(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set);
Tween Integer(const Tracked& owner, int64_t from, int64_t to, float duration, std::function<void(int64_t)> set);

// The object is the owner of these.
Tween Scale(Object& object, Vec2 to, float duration);
inline Tween Scale(Object& object, float to, float duration) { return Scale(object, Vec2(to), duration); }
Tween Move(Object& object, Vec2 worldPosition, float duration);
Tween LocalMove(Object& object, Vec2 to, float duration);
Tween AnchoredMove(Object& object, Vec2 to, float duration);
Tween Rotate(Object& object, float degrees, float duration);

void CompleteAll(const Tracked& owner);
void KillAll(const Tracked& owner);
size_t ActiveCount();

// Eases with a shape of their own, for Tween::Ease.
std::function<float(float)> ElasticOut(float amplitude, float period);
std::function<float(float)> BackIn(float overshoot);

}  // namespace Tweens
}  // namespace kivo
