// The bridge to the engine for whatever has no object of its own: callbacks, routines and delayed calls.
#pragma once

#include <functional>

#include "engine/object/routine.h"
#include "frame/services/host_listener.h"
#include "frame/services/service.h"

namespace kivo {

class IEngineHostService {
 public:
  using Action = std::function<void()>;

  virtual ~IEngineHostService() = default;

  virtual void AddPauseListener(const HostListener<bool>& listener) = 0;  // true when paused
  virtual void RemovePauseListener(const HostListener<bool>& listener) = 0;
  virtual void AddFocusListener(const HostListener<bool>& listener) = 0;  // true when focused
  virtual void RemoveFocusListener(const HostListener<bool>& listener) = 0;
  virtual void AddUpdateListener(const HostListener<>& listener) = 0;
  virtual void RemoveUpdateListener(const HostListener<>& listener) = 0;
  virtual void AddFixedStepListener(const HostListener<>& listener) = 0;
  virtual void RemoveFixedStepListener(const HostListener<>& listener) = 0;
  virtual void AddApplicationQuitListener(const HostListener<>& listener) = 0;
  virtual void RemoveApplicationQuitListener(const HostListener<>& listener) = 0;

  // The routine runs to its first wait inside this call, and survives every change of scene.
  virtual RoutineHandle AttachRoutine(Routine routine) = 0;
  void KillRoutine(const RoutineHandle& handle) { handle.Stop(); }

  // After `seconds` of game time, and never in the calling frame.
  void DelayedCall(float seconds, Action action);
  // After `frames` (rounded up) ends of a frame, this frame's being the first; inside this call for 0.
  void DelayedCallByFrame(float frames, Action action);

  // Use these for an action that captures `this`: it is dropped when its owner is gone by then.
  void DelayedCall(const Tracked& owner, float seconds, Action action);
  void DelayedCallByFrame(const Tracked& owner, float frames, Action action);
};

class EngineHostController;

// Its object lasts for the whole run: listeners and routines are not stopped by the service's end.
class EngineHostService final : public AbstractService, public IEngineHostService {
 public:
  EngineHostService();

  void AddPauseListener(const HostListener<bool>& listener) override;
  void RemovePauseListener(const HostListener<bool>& listener) override;
  void AddFocusListener(const HostListener<bool>& listener) override;
  void RemoveFocusListener(const HostListener<bool>& listener) override;
  void AddUpdateListener(const HostListener<>& listener) override;
  void RemoveUpdateListener(const HostListener<>& listener) override;
  void AddFixedStepListener(const HostListener<>& listener) override;
  void RemoveFixedStepListener(const HostListener<>& listener) override;
  void AddApplicationQuitListener(const HostListener<>& listener) override;
  void RemoveApplicationQuitListener(const HostListener<>& listener) override;
  RoutineHandle AttachRoutine(Routine routine) override;

 private:
  Ref<EngineHostController> controller_;
};

}  // namespace kivo
