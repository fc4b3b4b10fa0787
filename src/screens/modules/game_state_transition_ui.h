// The curtain that hides the screen, and swallows its touches, while the game changes world or scene.
// A caller covers the screen, makes its change in the completion, and uncovers it again.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/ui_manager.h"

namespace kivo {

class Animator;

class GameStateTransitionUI final : public UIModule {
 public:
  using Action = std::function<void()>;

  static void Describe(Class<GameStateTransitionUI>& c);

  // Each cuts off the animation in progress, whose completion never comes: the handle tells its caller so, by no longer
  // running. A completion may be empty, and is never called in the same frame.
  RoutineHandle AnimateAppear(Action onComplete = {});
  RoutineHandle AnimateDisappear(Action onComplete = {});

  // From the start of appearing to the end of disappearing.
  bool IsShown() const { return Owner().IsActive(); }

 private:
  RoutineHandle Play(const std::string& clipName, Action onComplete);
  Routine WaitThen(float seconds, Action onComplete);

  Ref<Animator> anim_;
  std::string appearClipName_;
  std::string disappearClipName_;
  RoutineHandle waiting_;
};

}  // namespace kivo
