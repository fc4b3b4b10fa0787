#include "frame/startup/startup_state.h"

#include "engine/object/engine.h"
#include "frame/startup/app_load_funnel_event_controller.h"

namespace kivo {

void AbstractStartupState::OnEnter() {
  try {
    Run();
  } catch (const std::exception& cause) {
    Abort(cause);
  }
}

void AbstractStartupState::OnExit() {
  awaited_.Disconnect();
  AppLoadFunnelEventController::Instance()->AddStep(TypeName(typeid(*this)));
}

void AbstractStartupState::Abort(const std::exception& cause) {
  Engine::Current().Fail(fmt::format("The game could not start. {}", cause.what()));
}

}  // namespace kivo
