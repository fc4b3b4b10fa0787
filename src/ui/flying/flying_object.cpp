/*
 * Starts a flight and supplies the steps that flights share: StartFlying stores the callback and
 * activates the object before the kind's FlyRecord runs, and Reach later consumes that callback.
 */
#include "ui/flying/flying_object.h"

#include "core/log.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/easing.h"
#include "engine/object/random.h"
#include "engine/object/time.h"

namespace kivo {

void FlyingObjectBase::Describe(Class<FlyingObjectBase>& c) {
  c.Base<Component>();
  c.Field("reached", &FlyingObjectBase::reached_);
}

RoutineHandle FlyingObjectBase::StartFlying(FlyingObjectData& data, std::function<void()> onReached) {
  onReached_ = std::move(onReached);
  Owner().SetActive(true);
  return StartRoutine(FlyRecord(data));
}

void FlyingObjectBase::Reach() {
  reached_.Invoke();
  // Emptied before the call, so the pooled instance does not hold on to what the callback
  // captured. A second Reach in one flight would call an empty function and throw.
  std::exchange(onReached_, {})();
}

Routine FlyingObjectBase::During(float duration, std::function<void(float)> step) {
  for (float time = 0; time < duration; time += Time::Delta()) {
    step(time / duration);
    co_await NextFrame();
  }
}

Routine FlyingObjectBase::WaitForParticles(ParticleSystems systems) {
  for (const Ref<ParticleSystem>& system : systems) {
    while (system->ParticleCount() > 0) co_await NextFrame();
  }
}

void FlyingObjectBase::CheckXPercent(FlyingObjectData& data, float fraction) {
  // With xPercent at 0.5, a fraction of 0.5 still waits and 0.51 fires. The flag is set first, so
  // the callback runs once.
  if (data.isXPercentReached || fraction <= data.xPercent) return;
  data.isXPercentReached = true;
  if (data.onXPercentReached) Guarded("a flying object's callback", data.onXPercentReached);
}

Vec2 FlyingObjectBase::DipBelow(Vec2 start, float scatter) {
  return start - Vec2(EngineRandom().Range(-150.f, 150.f) * scatter, 700);
}

void FlyingObjectBase::PlaceOnCurve(float progress, Vec2 start, Vec2 control, Vec2 end) {
  Owner().SetLocalPosition(Easing::Bezier(Clamp01(progress), end, control, start));
}

}  // namespace kivo
