/*
 * Runs tweens from one list that the frame's animation event advances. The list holds the states,
 * while a Tween is a weak handle whose setters edit its state as long as it is active. Progress
 * puts a state in the list, and the other factories build on it with a function that turns eased
 * progress into a value. Ended tweens stay in the list until the sweep at the end of a frame's
 * advance.
 */
#include "engine/motion/tween.h"

#include "core/log.h"
#include "engine/object/engine.h"
#include "engine/object/rect_transform.h"
#include "engine/object/time.h"

namespace kivo {

struct TweenState {
  bool IsActive() const { return !ended && owner.IsAlive(); }

  // Any callback may kill the tween or its owner, hence the tests between them.
  void Show(float progress) {
    // The flag is set before the call, so onStart runs once even if it completes its own tween.
    if (!std::exchange(begun, true) && onStart) onStart();
    if (!IsActive()) return;
    const bool last = progress >= 1;
    // Set before the callbacks, so that a Complete or Kill from within them finds the last step
    // already taken and does nothing. The tests below therefore ask for the owner alone.
    ended = last;
    // The last step passes exactly 1 whatever the curve gives there, and the setters rely on that
    // to land on their target.
    if (apply) apply(last ? 1 : curve ? curve(progress) : Easing::Ease(ease, progress));
    if (onUpdate && owner.IsAlive()) onUpdate();
    if (last && onComplete && owner.IsAlive()) onComplete();
  }

  void Advance() {
    elapsed += inRealTime ? Time::RealDelta() : Time::Delta();
    // The elapsed time includes the delay: with a delay of 0.1 and a duration of 0.3, 0.25 elapsed
    // gives progress 0.5. A duration of zero goes straight to the last step and avoids the
    // division.
    if (elapsed >= delay) Show(duration > 0 ? (elapsed - delay) / duration : 1);
  }

  Life owner;
  float duration = 0, delay = 0, elapsed = 0;
  EaseType ease = EaseType::QuadOut;
  bool inRealTime = false, begun = false, ended = false;
  std::function<float(float)> curve;
  std::function<void(float)> apply;
  std::function<void()> onStart, onUpdate, onComplete;
};

namespace {

struct Tweener : Tracked {
  Tweener() { Singleton<FrameEvents>().animation.Connect(this, &Tweener::Advance); }

  void Advance() {
    // Callbacks may add tweens. The fixed count leaves those for the next frame, and the index
    // survives a reallocation of the vector, as does the reference, which is to the state and not
    // to its pointer.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState& tween = *tweens[i];
      // A tween that fails is ended, or it would fail again in every frame.
      if (tween.IsActive() && !Guarded("a tween", [&] { tween.Advance(); })) tween.ended = true;
    }
    // Erasing waits until the loop is over, so that the indices hold while callbacks run.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
  }

  void ForEachOf(const Tracked& owner, void (Tween::*action)() const) {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      // Going through a handle skips tweens that have ended, and its lock keeps the state alive
      // during the action.
      if (tweens[i]->owner == owner.Lifetime()) (Tween(tweens[i]).*action)();
    }
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

// The path of every setter: on an ended or empty handle the change is dropped, and the chain goes
// on.
Tween Tween::Edit(auto change) const {
  if (const auto state = state_.lock(); state && state->IsActive()) change(*state);
  return *this;
}

Tween Tween::Ease(EaseType type) const {
  return Edit([&](TweenState& s) { s.ease = type; });
}
// A curve takes precedence over an ease type, whichever was set last.
Tween Tween::Ease(std::function<float(float)> curve) const {
  return Edit([&](TweenState& s) { s.curve = std::move(curve); });
}
Tween Tween::Delay(float seconds) const {
  // Delays add up, which lets TweenSequence::Insert shift a tween that has a delay of its own.
  return Edit([&](TweenState& s) { s.delay += seconds; });
}
Tween Tween::InRealTime() const {
  return Edit([](TweenState& s) { s.inRealTime = true; });
}
Tween Tween::OnStart(std::function<void()> callback) const {
  return Edit([&](TweenState& s) { s.onStart = std::move(callback); });
}
Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Edit([&](TweenState& s) { s.onUpdate = std::move(callback); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit([&](TweenState& s) { s.onComplete = std::move(callback); });
}
void Tween::Complete() const {
  // Skips whatever is left of the delay too, and still runs onStart if the tween had not begun.
  Edit([](TweenState& s) { s.Show(1); });
}
void Tween::Kill() const {
  Edit([](TweenState& s) { s.ended = true; });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

float Tween::TotalDuration() const {
  const auto state = state_.lock();
  return state ? state->delay + state->duration : 0;
}

TweenSequence& TweenSequence::Insert(float at, Tween tween) {
  // A tween with delay 0.1 and duration 0.3 inserted at 0.5 ends at 0.9. The maximum keeps a short
  // tween inserted early from pulling the end back.
  duration_ = std::max(duration_, tween.Delay(at).TotalDuration());
  tweens_.push_back(std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  // Only the end moves, so the pause shows when something is appended after it.
  duration_ += seconds;
  return *this;
}

bool TweenSequence::IsActive() const { return std::ranges::any_of(tweens_, &Tween::IsActive); }

void TweenSequence::Complete() {
  // Emptied first, because the callbacks may fill or kill this very sequence while the loop runs.
  const TweenSequence ending = std::exchange(*this, {});
  for (const Tween& tween : ending.tweens_) tween.Complete();
}

void TweenSequence::Kill() {
  for (const Tween& tween : tweens_) tween.Kill();
  *this = {};
}

namespace Tweens {

Tween Progress(const Tracked& owner, float duration, std::function<void(float)> apply) {
  const auto state = std::make_shared<TweenState>();
  state->owner = owner.Lifetime();
  state->duration = duration;
  state->apply = std::move(apply);
  // The list holds the lasting reference. Nothing is applied yet: the first step comes with a
  // later advance or with Complete.
  Singleton<Tweener>().tweens.push_back(state);
  return Tween(state);
}

Tween After(const Tracked& owner, float seconds, std::function<void()> callback) {
  // With no apply function the tween is a plain timer. Even zero seconds wait for an advance.
  return Progress(owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Number(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set) {
  return Progress(owner, duration, [=, set = std::move(set)](float t) { set(std::lerp(from, to, t)); });
}

Tween Integer(const Tracked& owner, int64_t from, int64_t to, float duration, std::function<void(int64_t)> set) {
  return Progress(owner, duration, [=, set = std::move(set)](float t) {
    set(t == 1 ? to : SaturateCast<int64_t>(std::nearbyint(std::lerp(double(from), double(to), double(t)))));
  });
}

Tween Scale(Object& object, Vec2 to, float duration) {
  return To(
      object, [&] { return object.LocalScale(); }, [&](Vec2 v) { object.SetLocalScale(v); }, to, duration);
}

Tween Move(Object& object, Vec2 worldPosition, float duration) {
  return To(
      object, [&] { return object.Position(); }, [&](Vec2 v) { object.SetPosition(v); }, worldPosition, duration);
}

Tween LocalMove(Object& object, Vec2 to, float duration) {
  return To(
      object, [&] { return object.LocalPosition(); }, [&](Vec2 v) { object.SetLocalPosition(v); }, to, duration);
}

Tween AnchoredMove(Object& object, Vec2 to, float duration) {
  RectTransform& rect = object.Rectangle();
  return To(
      object, [&] { return rect.AnchoredPosition(); }, [&](Vec2 v) { rect.SetAnchoredPosition(v); }, to, duration);
}

Tween Rotate(Object& object, float degrees, float duration) {
  // Blends the plain numbers and does not look for the shorter way: from 350 to 10 it turns back
  // by 340 degrees.
  return To(
      object, [&] { return object.LocalRotation(); }, [&](float v) { object.SetLocalRotation(v); }, degrees, duration);
}

void CompleteAll(const Tracked& owner) { Singleton<Tweener>().ForEachOf(owner, &Tween::Complete); }
void KillAll(const Tracked& owner) { Singleton<Tweener>().ForEachOf(owner, &Tween::Kill); }
// Counts by state, as the list may still hold ended tweens.
size_t ActiveCount() { return std::ranges::count_if(Singleton<Tweener>().tweens, &TweenState::IsActive); }

std::function<float(float)> ElasticOut(float amplitude, float period) {
  amplitude = std::max(amplitude, 1.f);
  // The amplitude is at least 1 because asin needs a value up to 1. The phase makes the curve
  // start at 0: 1 + amplitude * sin(-phase) = 1 - 1.
  const float phase = std::asin(1 / amplitude);
  return [=](float t) { return 1 + amplitude * std::exp2(-10 * t) * std::sin(t * 2 * kPi / period - phase); };
}

std::function<float(float)> BackIn(float overshoot) {
  // An overshoot of 2 gives 0.25 * (1.5 - 2) = -0.125 halfway, and 0 gives a plain cubic.
  return [=](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

}  // namespace Tweens
}  // namespace kivo
