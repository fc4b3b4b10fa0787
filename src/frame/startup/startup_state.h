// The steps of start-up, and what they have in common.
#pragma once

#include "frame/services/failure_handler.h"
#include "frame/util/fsm.h"

namespace kivo {

enum class StartupState {
  InitializeApp,
  InitializeAppServices,
  InitializeGameServices,
  LoadUIScene,
  LoadConfigData,
  LoadSaveData,
  LoadWorldData,
  LoadPlayerData,
  StartGame,
  Failed,
};

enum class StartupStateEvent { Success, Fail };

// Does its work in Run and calls Succeed, then or later. Leaving it is a step of the load funnel.
//
// An error in its work ends the application with one message, which names the cause. Nothing is retried, and since
// saving is not yet allowed the save file stays as it was.
class AbstractStartupState : public FSMState<StartupState, StartupStateEvent> {
 public:
  void OnEnter() final;
  void OnExit() final;

 protected:
  virtual void Run() = 0;

  void Succeed() { SendEvent(StartupStateEvent::Success); }
  // Ends start-up. Pass it as the FailureHandler of work that goes on after Run has returned.
  static void Abort(const std::exception& cause);

  Connection awaited_;  // lasts until the state is left
};

}  // namespace kivo
