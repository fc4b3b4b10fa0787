/*
 * Keeps listener entries in a component of the entity that carries them. Add and Replace set the
 * whole list and report it through the entity, while Register and Deregister edit an existing list
 * in place and drop dead entries on the way. A Subscription wraps one registration and undoes it
 * by listener pointer when reset.
 */
#include "ecs/listeners.h"

#include <algorithm>

#include "core/json.h"
#include "ecs/component_ops.h"
#include "ecs/errors.h"

namespace kivo {

constinit const ComponentOps ListenerList::kOps =
    InstanceOps<ListenerList>([](const Json&, void*) { throw EntityError("Listeners cannot be read from JSON"); },
                              [](const void* list) {
                                return Json::Object({{"count", static_cast<const ListenerList*>(list)->size()}});
                              });

void ListenerList::Add(Entity& entity, int index, const std::vector<ListenerEntry>& entries) {
  static_cast<ListenerList*>(entity.BeginAdd(index))->entries_ = entries;
  entity.FinishAdd(index);
}

void ListenerList::Replace(Entity& entity, int index, const std::vector<ListenerEntry>& entries) {
  if (!entity.HasComponent(index)) return Add(entity, index, entries);
  Of(entity, index).entries_ = entries;
  entity.NotifyChanged(index);
}

void ListenerList::Register(Entity& entity, int index, const ListenerEntry& entry) {
  if (!entity.HasComponent(index)) Add(entity, index, {});
  ListenerList& list = Of(entity, index);
  list.DropDead();
  list.entries_.push_back(entry);
}

void ListenerList::Deregister(Entity& entity, int index, const void* listener, bool removeComponentWhenEmpty) {
  ListenerList& list = Of(entity, index);
  list.DropDead();
  const auto first = std::ranges::find(list.entries_, listener, &ListenerEntry::listener);
  // Only the first match goes, so a listener registered twice stays once: A, B, A becomes B, A.
  if (first != list.entries_.end()) list.entries_.erase(first);
  // Comes last, because `list` is the component being removed.
  if (removeComponentWhenEmpty && list.empty()) entity.RemoveComponent(index);
}

void ListenerList::TryDeregister(Entity& entity, int index, const void* listener) {
  if (entity.HasComponent(index)) Deregister(entity, index, listener, true);
}

void ListenerList::DropDead() {
  std::erase_if(entries_, [](const ListenerEntry& entry) { return !entry.owner; });
}

Subscription::Subscription(Entity& entity, int index, const ListenerEntry& entry)
    : entity_(entity), index_(index), listener_(entry.listener) {
  ListenerList::Register(entity, index, entry);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // Without this check, Reset would end the registration that is to be kept.
  if (this == &other) return *this;
  Reset();
  entity_ = std::move(other.entity_);
  index_ = other.index_;
  listener_ = other.listener_;
  return *this;
}

void Subscription::Reset() {
  // The handle may hold an entity that has already lost its list, hence the variant that checks
  // for the component first. Clearing the handle afterwards makes a second Reset do nothing.
  if (entity_) ListenerList::TryDeregister(*entity_, index_, listener_);
  entity_ = nullptr;
}

}  // namespace kivo
