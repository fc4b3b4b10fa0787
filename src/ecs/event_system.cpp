/*
 * Turns changed entities into listener callbacks. Filter tells whether a change still holds,
 * Execute asks it again just before each dispatch, and Dispatch picks whose listeners to call:
 * those of the changed entity itself, or those of each carrier in a snapshot. The component and
 * the listener list are copied before the calls that use them.
 */
#include "ecs/event_system.h"

#include "ecs/group_state.h"

namespace kivo {

EventSystem::EventSystem(Context& context, const ChangeEvent& event)
    : ReactiveSystem(context, Trigger(Matcher<Entity>(event.component), event.trigger)),
      event_(event),
      carriers_(context.GetGroupState(Matcher<Entity>(event.listenerComponent).Filter()).members),
      valueOps_(event.trigger == GroupEvent::Added ? context.Info().kinds[event.component].ops : nullptr),
      values_(valueOps_ != nullptr ? std::shared_ptr<void>(valueOps_->create(), valueOps_->destroy) : nullptr) {}

bool EventSystem::Filter(Entity& entity) {
  // For a Removed event, an entity that has regained the component gives true == false and is
  // dropped.
  const bool stillHolds = entity.HasComponent(event_.component) == (event_.trigger == GroupEvent::Added);
  return stillHolds && (event_.target == EventTarget::Any || entity.HasComponent(event_.listenerComponent));
}

void EventSystem::Execute(const EntityList<Entity>& entities) {
  for (Entity& changed : entities) {
    // Asked again, since the callbacks for an earlier entity may have changed this one.
    if (!carriers_.Empty() && Filter(changed)) Dispatch(changed);
  }
}

void EventSystem::Dispatch(Entity& changed) {
  if (valueOps_ != nullptr) valueOps_->copy(changed.GetComponent(event_.component), values_.get());
  if (event_.target == EventTarget::Self) return CallListenersOf(changed, changed);
  for (Entity& carrier : carriers_.Snapshot()) {
    // An earlier callback may have taken the listener component from this carrier, leaving no list
    // to fetch.
    if (carriers_.Contains(carrier)) CallListenersOf(carrier, changed);
  }
}

void EventSystem::CallListenersOf(Entity& carrier, Entity& changed) {
  ListenerList& list = ListenerList::Of(carrier, event_.listenerComponent);
  list.DropDead();
  // A callback may register or deregister on this very list, which would invalidate a walk over
  // the original.
  listenerBuffer_ = list.Entries();
  for (const ListenerEntry& entry : listenerBuffer_) {
    // Listeners of removals expect destroyed entities; the others go on to read the entity.
    if (!changed.IsEnabled() && event_.trigger == GroupEvent::Added) return;
    if (entry.owner) event_.call(entry.listener, changed, values_.get());
  }
}

EventSystems::EventSystems(Context& context, std::span<const ChangeEvent> events) {
  // Each system keeps a reference to its event, so the table behind the span must outlive them.
  for (const ChangeEvent& event : events) Add<EventSystem>(context, event);
}

}  // namespace kivo
