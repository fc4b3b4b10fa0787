// The ways in which a frame comes and goes. One whose object is or becomes inactive counts as finished.
#pragma once

#include "engine/motion/curve.h"
#include "ui/framework/transition_controller.h"

namespace kivo {

class Animator;

class RoutineTransition : public ITransition {
 public:
  static void Describe(Class<RoutineTransition>& c);

  bool ManualRegistration() const final { return isManualRegistration_; }
  void CancelTransition() final;
  void OnDisable() final;

 protected:
  void Run(Routine animation, Completion onComplete);

 private:
  Routine RunThenComplete(Routine animation);
  void Complete();

  bool isManualRegistration_ = false;
  RoutineHandle routine_;
  Completion onComplete_;
};

enum class TransitionType { Ease, Curve };

struct TransitionData {
  static void Describe(Class<TransitionData>& c);
  float Evaluate(float t) const;

  float duration = 0;
  float delay = 0;
  TransitionType transitionType = TransitionType::Ease;
  EaseType easeType = EaseType::Lerp;  // for Ease
  Curve curve;                         // for Curve, over 0 to 1
};

// Eases a value in real time, so the interface keeps its pace when game time is slowed.
template <class T, void (*SetValue)(Object&, T)>
class UIEaseTransition final : public RoutineTransition {
 public:
  static void Describe(Class<UIEaseTransition>& c);

  void AnimateAppear(Completion onComplete) override;
  void AnimateDisappear(Completion onComplete) override;

 private:
  Routine Ease(T start, T target, TransitionData data);

  bool appear_ = true;
  T appearStart_{}, appearTarget_{};
  TransitionData appearData_;
  bool disappear_ = true;
  T disappearStart_{}, disappearTarget_{};
  TransitionData disappearData_;
};

namespace detail {
void SetOpacity(Object& object, float alpha);
void SetScale(Object& object, Vec2 scale);
void SetAnchoredPosition(Object& object, Vec2 position);
}  // namespace detail

using UIFadeTransition = UIEaseTransition<float, detail::SetOpacity>;
using UIScaleTransition = UIEaseTransition<Vec2, detail::SetScale>;
using UISlideTransition = UIEaseTransition<Vec2, detail::SetAnchoredPosition>;

// Plays a clip, in game time. An empty name is no animation.
class UIAnimationTransition final : public RoutineTransition {
 public:
  static void Describe(Class<UIAnimationTransition>& c);

  void AnimateAppear(Completion onComplete) override { Run(Play(appearClipName_), std::move(onComplete)); }
  void AnimateDisappear(Completion onComplete) override { Run(Play(disappearClipName_), std::move(onComplete)); }

 private:
  Routine Play(std::string clipName);

  Ref<Animator> anim_;
  std::string appearClipName_;
  std::string disappearClipName_;
};

}  // namespace kivo
