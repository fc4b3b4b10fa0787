#include "engine/widgets/scroll_axis.h"

#include "core/math.h"

namespace kivo {
namespace {

constexpr float kGive = 0.5f;  // how much of the finger's travel is followed just beyond an end
constexpr float kSpeedLeftPerSecond = 0.1f;
constexpr float kSpringRate = 16;    // per second
constexpr float kTrackingRate = 20;  // per second
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;

// The farther the pull, the less it gives, and never more than the view's size.
float Stretched(float pull, float viewSize) {
  return viewSize > 0 ? pull * kGive * viewSize / (std::abs(pull) * kGive + viewSize) : 0;
}

float PullFor(float stretch, float viewSize) {
  const float room = viewSize - std::abs(stretch);
  return room > 0 ? stretch * viewSize / (kGive * room) : stretch;
}

}  // namespace

void ScrollAxis::Grab(float offset, const Limits& limits) {
  Stop();
  const float inside = std::clamp(offset, 0.f, limits.range);
  grabbedAt_ = inside + PullFor(offset - inside, limits.viewSize);
  tracked_ = offset;
}

float ScrollAxis::Dragged(float travel, const Limits& limits) const {
  const float wanted = grabbedAt_ + travel;
  const float inside = std::clamp(wanted, 0.f, limits.range);
  return limits.elastic ? inside + Stretched(wanted - inside, limits.viewSize) : inside;
}

void ScrollAxis::Track(float offset, float seconds) {
  if (seconds <= 0) return;
  velocity_ = Lerp(velocity_, (offset - tracked_) / seconds, seconds * kTrackingRate);
  tracked_ = offset;
}

void ScrollAxis::Stop() {
  velocity_ = 0;
  goal_.reset();
}

float ScrollAxis::Step(float offset, float seconds, const Limits& limits) {
  const float rest = std::clamp(goal_.value_or(offset), 0.f, limits.range);
  if (goal_ || rest != offset) {
    // The exact motion of a critically damped spring, so that a long frame cannot make it fly off.
    const float distance = offset - rest;
    const float swing = (velocity_ + kSpringRate * distance) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    velocity_ = (velocity_ - kSpringRate * swing) * decay;
    offset = rest + (distance + swing) * decay;
    if (std::abs(offset - rest) < kRestingDistance && std::abs(velocity_) < kRestingSpeed) {
      Stop();
      return rest;
    }
  } else if (velocity_ != 0) {
    velocity_ *= std::pow(kSpeedLeftPerSecond, seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    offset += velocity_ * seconds;
  }

  const float inside = std::clamp(offset, 0.f, limits.range);
  if (limits.elastic || inside == offset) return offset;
  velocity_ = 0;
  return inside;
}

}  // namespace kivo
