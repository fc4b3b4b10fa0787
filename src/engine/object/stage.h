// Owns the object tree, keeps the lists of components to call each frame, and carries out destruction.
// Only the engine's own classes talk to it.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class Stage {
 public:
  Stage() = default;
  ~Stage();

  void FixedUpdate() { Run(Component::kFixedUpdate, "OnFixedUpdate", &Component::OnFixedUpdate); }
  void Update() { Run(Component::kUpdate, "OnUpdate", &Component::OnUpdate); }
  void LateUpdate() { Run(Component::kLateUpdate, "OnLateUpdate", &Component::OnLateUpdate); }
  void EndFrame();  // carries out Destroy, and frees what was destroyed

  void Pause(bool paused) { Broadcast("OnPause", &Component::OnPause, paused); }
  void Focus(bool focused) { Broadcast("OnFocus", &Component::OnFocus, focused); }

  // Tells of the quit, disables everything, then destroys the youngest roots first. Every Ref holds until the last
  // OnDestroy has run.
  void Quit();

 private:
  friend class Component;
  friend class Object;

  template <class... Args>
  void Broadcast(const char* name, void (Component::*callback)(Args...), Args... args) {
    for (Component* component : AllComponents(Include::Active)) {
      if (component->running_) component->Call(name, callback, args...);
    }
  }

  std::vector<Component*> AllComponents(Include include) const;
  void Enlist(Component& component);
  void Delist(Component& component);
  void StartPending();
  void Run(Component::Tick tick, const char* name, void (Component::*callback)());
  void Destroy(Object& object);
  void Destroy(Component& component);
  static void MarkDying(Object& object, std::vector<Component*>& components);
  static void RunLastCallbacks(std::span<Component* const> components);
  void Bury(Object& object);
  static void Expire(Object& object);
  void FreeBuried();

  std::vector<Object*> roots_;
  std::array<std::vector<Component*>, Component::kTickCount> ticking_;  // in order of enabling; null where one left
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Object*> buriedObjects_;
  std::vector<Component*> buriedComponents_;
  std::vector<Component*> scratch_;  // used as a stack by nested activations
};

}  // namespace kivo
