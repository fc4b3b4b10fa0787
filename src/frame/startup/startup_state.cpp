/*
 * Runs a start-up state's work on entry and turns a standard exception from it into one failure
 * message for the engine; leaving the state drops its awaited connection and records a funnel
 * step.
 */
#include "frame/startup/startup_state.h"

#include "core/singleton.h"
#include "engine/object/engine.h"
#include "frame/save/persistence.h"
#include "frame/save/save_health.h"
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
  std::string told = fmt::format("The game could not start. {}", cause.what());
  // The save file is described only when a saved record caused the failure and a file is known.
  if (const SaveHealth* health = FindSingleton<SaveHealth>();
      health && dynamic_cast<const SavedRecordError*>(&cause) && !health->File().empty()) {
    if (!told.ends_with('.')) told += '.';
    told += ' ' + health->DescribeFile();
  }
  Engine::Current().Fail(told);
}

}  // namespace kivo
