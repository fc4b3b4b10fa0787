// The component of the entry object: it runs the start-up from the first frame to the running game.
#pragma once

#include "engine/object/component.h"
#include "frame/startup/startup_state.h"

namespace kivo {

class SplashScreenViewModel;

class Init final : public Component {
 public:
  static void Describe(Class<Init>& c);

  // Raised once, after the game object was made but before saving is allowed. Later subscribers are never called.
  static Signal<>& InitializationCompleted();

  FSMProgressionEventArgs Progress() const { return progress_; }

  void OnAwake() override;

 private:
  void BuildMachine();
  void OnProgression(FSMProgressionEventArgs e);
  void OnCompleted();

  Ref<SplashScreenViewModel> splashScreen_;
  FSM<StartupState, StartupStateEvent> fsm_;
  FSMProgression<StartupState, StartupStateEvent> progression_{fsm_};
  FSMProgressionEventArgs progress_{};
};

}  // namespace kivo
