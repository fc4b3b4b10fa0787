/*
 * Starts the same animation on the registered transitions together and counts them off as they
 * finish. Animate blocks the canvas group and fills activeTransitions_, OnFinished removes one
 * entry at a time, and Complete unblocks the group and calls the completion once the list is
 * empty.
 */
#include "ui/framework/transition_controller.h"

#include "engine/draw/canvas_group.h"

namespace kivo {

TransitionController::TransitionController(Object& root) : group_(root.Get<CanvasGroup>()) {
  for (ITransition* transition : root.FindAllInChildren<ITransition>(Include::Inactive)) {
    if (!transition->ManualRegistration()) RegisterTransition(*transition);
  }
}

void TransitionController::RegisterTransition(ITransition& transition) {
  transitions_.emplace_back(transition);
  transition.OnRegistered();
}

void TransitionController::UnregisterTransition(ITransition& transition) {
  std::erase(transitions_, &transition);
  transition.OnUnregistered();
}

void TransitionController::Animate(void (ITransition::*animate)(Completion), Completion onComplete) {
  group_->SetInteractable(false);
  // The list is emptied before anything is cancelled, so a finish reported from within
  // CancelTransition finds no entry and completes nothing.
  for (const Ref<ITransition>& running : std::exchange(activeTransitions_, {})) {
    if (running) running->CancelTransition();
  }
  std::erase(transitions_, nullptr);
  onComplete_ = std::move(onComplete);
  if (transitions_.empty()) return Complete();

  // Filled before the first one starts: of two transitions, one that finishes inside its own call
  // still leaves one entry.
  activeTransitions_ = transitions_;
  for (const Ref<ITransition>& transition : std::vector(transitions_)) {
    ((*transition).*animate)([self = Ref(this), finished = transition.Get()] {
      if (self) self->OnFinished(finished);
    });
  }
}

void TransitionController::OnFinished(const ITransition* transition) {
  if (std::erase(activeTransitions_, transition) > 0 && activeTransitions_.empty()) Complete();
}

void TransitionController::Complete() {
  group_->SetInteractable(true);
  if (const Completion onComplete = std::exchange(onComplete_, {})) onComplete();
}

}  // namespace kivo
