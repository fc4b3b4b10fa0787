// Runs all the transitions of a frame or page together, and keeps it from reacting to touches until the last has ended.
#pragma once

#include <functional>
#include <vector>

#include "engine/object/object.h"

namespace kivo {

class CanvasGroup;

using Completion = std::function<void()>;  // may be empty

class ITransition : public Component {
 public:
  virtual bool ManualRegistration() const = 0;  // if so, no controller picks it up by itself
  virtual void OnRegistered() {}
  virtual void AnimateAppear(Completion onComplete) = 0;
  virtual void AnimateDisappear(Completion onComplete) = 0;
  virtual void CancelTransition() = 0;  // the completion is then never called
  virtual void OnUnregistered() {}
};

class TransitionController : public Tracked {
 public:
  explicit TransitionController(Object& root);  // which must have a CanvasGroup

  void RegisterTransition(ITransition& transition);
  void UnregisterTransition(ITransition& transition);

  // Each cuts off the animation in progress, whose completion never comes. With nothing to wait for, the completion
  // runs inside the call.
  void AnimateAppear(Completion onComplete) { Animate(&ITransition::AnimateAppear, std::move(onComplete)); }
  void AnimateDisappear(Completion onComplete) { Animate(&ITransition::AnimateDisappear, std::move(onComplete)); }

 private:
  void Animate(void (ITransition::*animate)(Completion), Completion onComplete);
  void OnFinished(const ITransition* transition);
  void Complete();

  Ref<CanvasGroup> group_;
  std::vector<Ref<ITransition>> transitions_;
  std::vector<Ref<ITransition>> activeTransitions_;
  Completion onComplete_;
};

}  // namespace kivo
