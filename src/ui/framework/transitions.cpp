/*
 * Runs a frame's transitions as routines, each ending in a single completion call. The appear and
 * disappear methods build a routine, either an eased value or a played clip, and pass it to Run,
 * which cancels the previous one first. The end of the routine and OnDisable both lead to
 * Complete; whichever comes first takes onComplete_ and leaves it empty, so the other does
 * nothing. CancelTransition drops the completion uncalled.
 */
#include "ui/framework/transitions.h"

#include <algorithm>
#include <type_traits>

#include "engine/draw/canvas_group.h"
#include "engine/motion/animator.h"
#include "engine/object/engine.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"
#include "engine/object/time.h"

namespace kivo {

void RoutineTransition::Describe(Class<RoutineTransition>& c) {
  c.Field("isManualRegistration", &RoutineTransition::isManualRegistration_);
}

void RoutineTransition::Run(Routine animation, Completion onComplete) {
  // Has to come before the new completion is stored, because it clears onComplete_ as well as
  // stopping the old routine.
  CancelTransition();
  onComplete_ = std::move(onComplete);
  if (!Owner().IsActiveInHierarchy()) return Complete();
  // It may finish at once, and its completion may start the next one.
  if (RoutineHandle started = StartRoutine(RunThenComplete(std::move(animation))); started.IsRunning())
    routine_ = started;
}

Routine RoutineTransition::RunThenComplete(Routine animation) {
  co_await std::move(animation);
  Complete();
}

void RoutineTransition::CancelTransition() {
  routine_.Stop();
  onComplete_ = {};
}

// Deactivating the object midway counts as the end, so whoever waits for the completion is not
// left waiting. After a normal end onComplete_ is already empty and this has no effect. During
// shutdown the completion is not called.
void RoutineTransition::OnDisable() {
  if (!Engine::Current().IsShuttingDown()) Complete();
}

void RoutineTransition::Complete() {
  // The member is emptied before the call, since the completion may start the next animation and
  // store a new one there.
  if (const Completion onComplete = std::exchange(onComplete_, {})) onComplete();
}

void TransitionData::Describe(Class<TransitionData>& c) {
  c.Field("duration", &TransitionData::duration);
  c.Field("delay", &TransitionData::delay);
  c.Field("transitionType", &TransitionData::transitionType);
  c.Field("easeType", &TransitionData::easeType);
  c.Field("curve", &TransitionData::curve);
}

float TransitionData::Evaluate(float t) const {
  switch (transitionType) {
    case TransitionType::Ease: return Easing::Ease(easeType, t);
    case TransitionType::Curve: return curve.Evaluate(t);
  }
  // With 0 the eased value stays at its start for the whole duration, and then jumps to the
  // target.
  return 0;  // a number that names no type
}

template <class T, void (*SetValue)(Object&, T)>
void UIEaseTransition<T, SetValue>::Describe(Class<UIEaseTransition>& c) {
  c.template Base<RoutineTransition>();
  c.Field("appear", &UIEaseTransition::appear_);
  c.Field("appearStart", &UIEaseTransition::appearStart_);
  c.Field("appearTarget", &UIEaseTransition::appearTarget_);
  c.Field("appearData", &UIEaseTransition::appearData_);
  c.Field("disappear", &UIEaseTransition::disappear_);
  c.Field("disappearStart", &UIEaseTransition::disappearStart_);
  c.Field("disappearTarget", &UIEaseTransition::disappearTarget_);
  c.Field("disappearData", &UIEaseTransition::disappearData_);
}

// A direction that is switched off leaves the value as it is while the frame is shown.
template <class T, void (*SetValue)(Object&, T)>
void UIEaseTransition<T, SetValue>::AnimateAppear(Completion onComplete) {
  // The last disappearance may have left the value at its far end. If it faded from 1 to 0, the
  // frame would come back at opacity 0 without this.
  if (!appear_) SetValue(Owner(), disappearStart_);
  Run(appear_ ? Ease(appearStart_, appearTarget_, appearData_) : Routine(), std::move(onComplete));
}

template <class T, void (*SetValue)(Object&, T)>
void UIEaseTransition<T, SetValue>::AnimateDisappear(Completion onComplete) {
  // An appearance may have been cut off halfway, say at 0.4 on its way from 0 to 1; the value is
  // brought to its shown state first.
  if (!disappear_) SetValue(Owner(), appearTarget_);
  Run(disappear_ ? Ease(disappearStart_, disappearTarget_, disappearData_) : Routine(), std::move(onComplete));
}

namespace {

// A scale in or out is drawn from pictures of its full size, rasterised once.
template <class T, void (*SetValue)(Object&, T)>
void SetOnTheWay(Object& object, T value, T start, T target) {
  if constexpr (std::is_same_v<T, Vec2>) {
    if constexpr (SetValue == &detail::SetScale) {
      // The largest size on either axis at either end, whatever its sign: from (0.5, 2) to (1, 1)
      // gives (1, 2), and so 2.
      const Vec2 most = glm::max(glm::abs(start), glm::abs(target));
      return object.SetPassingScale(value, std::max(most.x, most.y));
    }
  }
  SetValue(object, value);
}

}  // namespace

template <class T, void (*SetValue)(Object&, T)>
Routine UIEaseTransition<T, SetValue>::Ease(T start, T target, TransitionData data) {
  // Set before the delay, so that the object does not wait in the state the previous animation
  // left.
  SetOnTheWay<T, SetValue>(Owner(), start, start, target);
  co_await RealSeconds(data.delay);
  // A duration of 0 skips the loop, and with it the division. With a duration of 0.5 and frames of
  // 0.2, the steps are evaluated at 0, 0.4 and 0.8.
  for (float time = 0; time < data.duration; time += Time::RealDelta()) {
    // Unclamped, so a curve may overshoot: a result of 1.1 between 0 and 10 gives 11.
    const T value = LerpUnclamped(start, target, data.Evaluate(time / data.duration));
    SetOnTheWay<T, SetValue>(Owner(), value, start, target);
    co_await NextFrame();
  }
  // The loop stops short of the full duration, so this lands exactly on the target, whatever the
  // curve ends at. It also uses the plain setter rather than the one for a passing scale.
  SetValue(Owner(), target);
}

void detail::SetOpacity(Object& object, float alpha) { object.Get<CanvasGroup>().SetAlpha(alpha); }
void detail::SetScale(Object& object, Vec2 scale) { object.SetLocalScale(scale); }
void detail::SetAnchoredPosition(Object& object, Vec2 position) { object.Rectangle().SetAnchoredPosition(position); }

// The template's methods are defined in this source file, so each combination of type and setter
// that others use has to be instantiated here.
template class UIEaseTransition<float, detail::SetOpacity>;
template class UIEaseTransition<Vec2, detail::SetScale>;
template class UIEaseTransition<Vec2, detail::SetAnchoredPosition>;

void UIAnimationTransition::Describe(Class<UIAnimationTransition>& c) {
  c.Base<RoutineTransition>();
  c.Field("anim", &UIAnimationTransition::anim_);
  c.Field("appearClipName", &UIAnimationTransition::appearClipName_);
  c.Field("disappearClipName", &UIAnimationTransition::disappearClipName_);
}

// The name is taken by value, as the routine may outlive the caller's string. The end is timed by
// the clip's length.
Routine UIAnimationTransition::Play(std::string clipName) {
  if (clipName.empty()) co_return;
  anim_->Restart(clipName);
  co_await Seconds(anim_->Length(clipName));
}

}  // namespace kivo
