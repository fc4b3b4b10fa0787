/*
 * Passes the engine's pause, focus, update and quit callbacks to listeners, and runs delayed
 * actions as routines. The service keeps no lists itself: it creates an engine object with a
 * controller component, which holds the listeners and runs the routines. Delayed calls wait inside
 * a coroutine and end up in AttachRoutine, which starts them on that controller.
 */
#include "frame/services/engine_host_service.h"

#include "engine/object/object.h"
#include "frame/util/dbg.h"

namespace kivo {

// Each engine callback has its own list, so a listener hears only the events it was added for.
// Pause and focus hand on the flag, so one listener learns of both the start and the end of a
// pause.
class EngineHostController final : public Component {
 public:
  void OnPause(bool paused) override { pauseListeners.Dispatch(paused); }
  void OnFocus(bool focused) override { focusListeners.Dispatch(focused); }
  void OnUpdate() override { updateListeners.Dispatch(); }
  void OnFixedUpdate() override { fixedStepListeners.Dispatch(); }
  void OnQuit() override { quitListeners.Dispatch(); }

  HostListeners<bool> pauseListeners;
  HostListeners<bool> focusListeners;
  HostListeners<> updateListeners;
  HostListeners<> fixedStepListeners;
  HostListeners<> quitListeners;
};

namespace {

using Action = IEngineHostService::Action;

// The parameters are taken by value because the coroutine outlives the call that made it;
// references could dangle by the time the wait is over.
Routine CallAfterSeconds(float seconds, Action action, Life owner) {
  co_await Seconds(seconds);
  // The owner is checked only after the wait. If it ended meanwhile, the routine still runs to
  // this point, but the action is dropped.
  if (!owner.HasEnded()) action();
}

Routine CallAfterFrames(float frames, Action action, Life owner) {
  // A fraction rounds up: 2.5 frames pass for i = 0, 1 and 2, so it waits three times. Zero or
  // less does not wait at all.
  for (int i = 0; static_cast<float>(i) < frames; ++i) co_await EndOfFrame();
  if (!owner.HasEnded()) action();
}

}  // namespace

void IEngineHostService::DelayedCall(float seconds, Action action) {
  // The empty Life ties the action to no owner, so whatever the action captures must last until it
  // runs.
  AttachRoutine(CallAfterSeconds(seconds, std::move(action), {}));
}

void IEngineHostService::DelayedCallByFrame(float frames, Action action) {
  AttachRoutine(CallAfterFrames(frames, std::move(action), {}));
}

void IEngineHostService::DelayedCall(const Tracked& owner, float seconds, Action action) {
  // Only the owner's Lifetime goes into the routine, not a reference to the owner, so the later
  // check does not touch an object that may be gone.
  AttachRoutine(CallAfterSeconds(seconds, std::move(action), owner.Lifetime()));
}

void IEngineHostService::DelayedCallByFrame(const Tracked& owner, float frames, Action action) {
  AttachRoutine(CallAfterFrames(frames, std::move(action), owner.Lifetime()));
}

EngineHostService::EngineHostService() : controller_(Object::Create("EngineHostService").Add<EngineHostController>()) {
  Dbg::Log("Initialization of Engine Host Service");
}

void EngineHostService::AddPauseListener(const HostListener<bool>& listener) {
  controller_->pauseListeners.Add(listener);
}

void EngineHostService::RemovePauseListener(const HostListener<bool>& listener) {
  controller_->pauseListeners.Remove(listener);
}

void EngineHostService::AddFocusListener(const HostListener<bool>& listener) {
  controller_->focusListeners.Add(listener);
}

void EngineHostService::RemoveFocusListener(const HostListener<bool>& listener) {
  controller_->focusListeners.Remove(listener);
}

void EngineHostService::AddUpdateListener(const HostListener<>& listener) {
  controller_->updateListeners.Add(listener);
}

void EngineHostService::RemoveUpdateListener(const HostListener<>& listener) {
  controller_->updateListeners.Remove(listener);
}

void EngineHostService::AddFixedStepListener(const HostListener<>& listener) {
  controller_->fixedStepListeners.Add(listener);
}

void EngineHostService::RemoveFixedStepListener(const HostListener<>& listener) {
  controller_->fixedStepListeners.Remove(listener);
}

void EngineHostService::AddApplicationQuitListener(const HostListener<>& listener) {
  controller_->quitListeners.Add(listener);
}

void EngineHostService::RemoveApplicationQuitListener(const HostListener<>& listener) {
  controller_->quitListeners.Remove(listener);
}

RoutineHandle EngineHostService::AttachRoutine(Routine routine) {
  // The handle goes back to the caller. The delayed calls above discard it, so a caller who needs
  // it must attach a routine directly.
  return controller_->StartRoutine(std::move(routine));
}

}  // namespace kivo
