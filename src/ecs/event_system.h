// Tells listeners, once a frame, about the entities whose component has changed.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "ecs/listeners.h"
#include "ecs/reactive_system.h"

namespace kivo {

enum class EventTarget {
  Self,  // The listeners sit on the entity that changes.
  Any,   // They sit on any entity, and hear about all.
};

struct ChangeEvent {
  std::string_view name;
  int component;
  int listenerComponent;
  EventTarget target;
  GroupEvent trigger;  // Added (which includes replaced) or Removed.
  // `values` is the component, for an added event of one that has fields.
  void (*call)(void* listener, Entity& entity, const void* values);
};

// An entity is reported once however often it changed, and only if the change still holds. Callbacks may
// do anything: they are called from copies of the list and of the component, and whatever an earlier
// callback has destroyed is skipped.
class EventSystem final : public ReactiveSystem<Entity> {
 public:
  EventSystem(Context& context, const ChangeEvent& event);

  std::string_view Name() const { return event_.name; }

 private:
  bool Filter(Entity& entity) override;
  void Execute(const EntityList<Entity>& entities) override;
  void Dispatch(Entity& changed);
  void CallListenersOf(Entity& carrier, Entity& changed);

  const ChangeEvent& event_;
  const Group<Entity> carriers_;
  const ComponentOps* const valueOps_;  // Null when the event passes no values.
  const std::shared_ptr<void> values_;
  std::vector<ListenerEntry> listenerBuffer_;
};

// The event systems of a context, in the order of its table.
class EventSystems : public Feature {
 protected:
  EventSystems(Context& context, std::span<const ChangeEvent> events);
};

}  // namespace kivo
