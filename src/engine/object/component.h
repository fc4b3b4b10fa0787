// Base of everything that is attached to an Object and given callbacks by the engine.
//
// A component wakes the first time its object is active: inside the attach, or inside the activation. Enable and
// disable run inside the call that causes them, and may themselves switch objects on and off. An exception ends only
// the callback that threw, and is logged.
#pragma once

#include <array>

#include "core/class.h"
#include "core/ref.h"
#include "engine/object/routine.h"

namespace kivo {

class Drawable;
class Object;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();
  static void Describe(Class<Component>& c);

  Object& Owner() const { return *owner_; }  // not yet set in the constructor
  Reflected Reflection() const;              // through the description of its own, most derived class

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  // The routine runs to its first wait inside this call, and dies when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void OnAttach() {}  // at once, even on an inactive object, before a template's fields are read
  virtual void OnAwake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}  // once, before the first update
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only if it has woken

  // The following reach only components that are active and enabled.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnResized() {}          // the object's rectangle has another size or pivot
  virtual void OnChildrenChanged() {}  // a child was added, removed, reordered, resized, or switched on or off
  virtual void OnParentChanged() {}

  // Spares the drawing walk a dynamic_cast for every component in every frame.
  virtual const Drawable* AsDrawable() const { return nullptr; }

 private:
  friend class Object;
  friend class Stage;

  enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };
  static constexpr int kNotListed = -1;

  // One bit for each per-frame callback that T overrides, so that the others cost nothing.
  template <class T>
  static constexpr unsigned TicksOf() {
    using Inherited = void (Component::*)();
    return !requires {
      { &T::OnFixedUpdate } -> std::same_as<Inherited>;
    }
    << kFixedUpdate | !requires {
      { &T::OnUpdate } -> std::same_as<Inherited>;
    }
    << kUpdate | !requires {
      { &T::OnLateUpdate } -> std::same_as<Inherited>;
    }
    << kLateUpdate;
  }

  template <class... Args>
  void Call(const char* name, void (Component::*callback)(Args...), Args... args) {
    try {
      (this->*callback)(args...);
    } catch (const std::exception& exception) {
      Report(exception, name);
    }
  }
  void Report(const std::exception& exception, const char* callback) const;
  void Wake();
  void Reconcile();  // enables or disables, whichever the flags call for

  Object* owner_ = nullptr;
  const ClassInfo* class_ = nullptr;
  unsigned ticks_ = 0;
  std::array<int, kTickCount> listed_{kNotListed, kNotListed, kNotListed};
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
};

}  // namespace kivo
