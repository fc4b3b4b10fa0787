/*
 * Runs start-up as a state machine: a chain of states, each entered on the Success of the one
 * before, with one shared state for failures. OnAwake builds the chain and listens to it before
 * starting it; progress then goes to the splash screen, and the end of the chain closes that
 * screen and raises InitializationCompleted.
 */
#include "frame/startup/init.h"

#include "core/singleton.h"
#include "engine/object/object.h"
#include "engine/object/references.h"
#include "frame/startup/app_load_funnel_event_controller.h"
#include "frame/startup/script_functions.h"
#include "frame/startup/startup_states.h"
#include "ui/viewmodels/status_view_models.h"

namespace kivo {
namespace {

// Wraps the signal in a type of its own, so that its Singleton is not shared with another
// Signal<>.
struct StartupEvents {
  Signal<> initializationCompleted;
};

}  // namespace

void Init::Describe(Class<Init>& c) { c.Field("splashScreen", &Init::splashScreen_); }

Signal<>& Init::InitializationCompleted() { return Singleton<StartupEvents>().initializationCompleted; }

void Init::OnAwake() {
  RegisterScriptFunctions();
  Owner().Add<AppLoadFunnelEventController>();
  BuildMachine();
  // Both handlers are connected before Start, so nothing the machine raises while starting is
  // missed.
  fsm_.OnCompleted.Connect(this, &Init::OnCompleted);
  progression_.OnProgression.Connect(this, &Init::OnProgression);
  fsm_.Start();
}

void Init::BuildMachine() {
  using enum StartupState;
  using enum StartupStateEvent;

  // Empty only for the first call, which makes InitializeApp the initial state with no transition
  // into it. The second call then adds InitializeApp, Success, InitializeAppServices, and so on
  // down the chain.
  std::optional<StartupState> previous;
  const auto then = [&](StartupState id, std::unique_ptr<AbstractStartupState> state) {
    fsm_.AddState(id, std::move(state), /*isInitialState=*/!previous);
    progression_.RegisterState(id);
    if (previous) fsm_.AddTransition(*previous, Success, id);
    previous = id;
  };
  then(InitializeApp, std::make_unique<InitializeAppStartupState>());
  then(InitializeAppServices, std::make_unique<InitializeAppServicesStartupState>());
  then(InitializeGameServices, std::make_unique<InitializeGameServicesStartupState>());
  then(LoadUIScene, std::make_unique<LoadUISceneStartupState>());
  then(LoadConfigData, std::make_unique<LoadConfigDataStartupState>());
  then(LoadSaveData, std::make_unique<LoadSaveDataStartupState>());
  then(LoadPlayerData, std::make_unique<LoadPlayerDataStartupState>());
  then(LoadWorldData, std::make_unique<LoadWorldDataStartupState>());
  then(StartGame, std::make_unique<StartGameStartupState>());
  fsm_.AddEndTransition(StartGame, Success);

  fsm_.AddState(Failed, std::make_unique<FailedStartupState>());
  fsm_.AddAnyTransition(Fail, Failed);
  // A retry resumes here whichever state failed, so InitializeApp is not repeated but every later
  // step is.
  fsm_.AddTransition(Failed, Success, InitializeAppServices);
}

void Init::OnProgression(FSMProgressionEventArgs e) {
  // Stored before the check, so Progress() is right even without a splash screen.
  progress_ = e;
  if (!splashScreen_) return;
  splashScreen_->SetCurrent(e.current);
  splashScreen_->SetMax(e.max);
}

void Init::OnCompleted() {
  if (splashScreen_) splashScreen_->Close();
  // The first pair of parentheses fetches the signal, the second raises it.
  InitializationCompleted()();
  AppLoadFunnelEventController::Instance()->AddStep("InitializationCompleted");
}

}  // namespace kivo
