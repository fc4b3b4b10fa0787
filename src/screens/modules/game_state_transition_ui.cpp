/*
 * Both animations go through Play, which switches the object on, stops the previous wait, restarts
 * the clip and starts a routine that lasts as long as the clip and then calls the completion.
 */
#include "screens/modules/game_state_transition_ui.h"

#include "engine/motion/animator.h"

namespace kivo {

void GameStateTransitionUI::Describe(Class<GameStateTransitionUI>& c) {
  c.Base<UIModule>();
  c.Field("anim", &GameStateTransitionUI::anim_);
  c.Field("appearClipName", &GameStateTransitionUI::appearClipName_);
  c.Field("disappearClipName", &GameStateTransitionUI::disappearClipName_);
}

RoutineHandle GameStateTransitionUI::AnimateAppear(Action onComplete) {
  return Play(appearClipName_, std::move(onComplete));
}

RoutineHandle GameStateTransitionUI::AnimateDisappear(Action onComplete) {
  return Play(disappearClipName_, [this, onComplete = std::move(onComplete)] {
    // Switched off before the caller's completion runs; the other way round, a completion that
    // starts AnimateAppear would have its curtain hidden again at once.
    Owner().SetActive(false);
    if (onComplete) onComplete();
  });
}

RoutineHandle GameStateTransitionUI::Play(const std::string& clipName, Action onComplete) {
  Owner().SetActive(true);
  waiting_.Stop();
  anim_->Restart(clipName);
  waiting_ = StartRoutine(WaitThen(anim_->Length(clipName), std::move(onComplete)));
  return waiting_;
}

Routine GameStateTransitionUI::WaitThen(float seconds, Action onComplete) {
  co_await Seconds(seconds);
  waiting_ = {};  // first, because the completion usually starts the next animation
  if (onComplete) onComplete();
}

}  // namespace kivo
