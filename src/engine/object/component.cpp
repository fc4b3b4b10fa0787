/*
 * Drives a component's life from a few flags. Wake calls OnAwake once, and Reconcile compares what
 * the flags call for with what is running, then enlists or delists the component with the stage
 * and calls back on a change.
 */
#include "engine/object/component.h"

#include "core/log.h"
#include "core/singleton.h"
#include "engine/object/object.h"
#include "engine/object/scheduler.h"
#include "engine/object/stage.h"

namespace kivo {

Component::~Component() = default;

void Component::Describe(Class<Component>& c) { c.Field("enabled", &Component::IsEnabled, &Component::SetEnabled); }

Reflected Component::Reflection() const { return {const_cast<void*>(dynamic_cast<const void*>(this)), *class_}; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (owner_) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying_ || !owner_->IsActiveInHierarchy()) return {};
  // Set before the start, as the routine already runs inside it and may deactivate the object,
  // which must then find routines to stop.
  hasRoutines_ = true;
  return Singleton<Scheduler>().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Singleton<Scheduler>().StopAll(*this);
}

void Component::Report(const std::exception& exception, const char* callback) const {
  Log::Exception(exception, fmt::format("{}::{} of {}", class_->name, callback, owner_->Path()));
}

void Component::Wake() {
  if (awake_ || dying_ || !owner_->IsActiveInHierarchy()) return;
  // Set before the call, so that a nested activation cannot wake it twice.
  awake_ = true;
  Call("OnAwake", &Component::OnAwake);
}

void Component::Reconcile() {
  const bool present = !dying_ && owner_->IsActiveInHierarchy();
  // Routines end with the object's activity; disabling the component alone leaves them running.
  if (!present) StopAllRoutines();
  const bool shouldRun = present && awake_ && enabled_;
  if (shouldRun == running_) return;
  // Recorded before the callback, which may call SetEnabled: the nested Reconcile then sees the
  // new state and can undo it.
  running_ = shouldRun;
  if (shouldRun) {
    Singleton<Stage>().Enlist(*this);
    Call("OnEnable", &Component::OnEnable);
  } else {
    Singleton<Stage>().Delist(*this);
    Call("OnDisable", &Component::OnDisable);
  }
}

}  // namespace kivo
