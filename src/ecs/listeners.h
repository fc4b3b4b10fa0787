// Listener components: who wants to hear about one change event.
//
// Lists are in registration order and may name a listener twice. They hold their listeners weakly: one
// that is gone is skipped and dropped.
#pragma once

#include <concepts>
#include <vector>

#include "core/ref.h"
#include "ecs/entity_ref.h"

namespace kivo {

struct ListenerEntry {
  Ref<Tracked> owner;
  void* listener;  // The listener interface within the owner.
};

// An object that implements the interface I, as passed to `entity.AddCurrencyListener(this)`.
template <class I>
struct Listener : ListenerEntry {
  template <class T>
  requires std::convertible_to<T*, I*> && std::convertible_to<T*, Tracked*> Listener(T* object)
      : ListenerEntry{static_cast<Tracked*>(object), static_cast<I*>(object)} {}
};

// The instance behind every listener component, whatever its interface.
class ListenerList {
 public:
  static const ComponentOps kOps;

  const std::vector<ListenerEntry>& Entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // What the generated accessors do to the listener component `index` of an entity.
  static ListenerList& Of(const Entity& entity, int index) {
    return *static_cast<ListenerList*>(entity.GetComponent(index));
  }
  static void Add(Entity& entity, int index, const std::vector<ListenerEntry>& entries);
  static void Replace(Entity& entity, int index, const std::vector<ListenerEntry>& entries);
  static void Register(Entity& entity, int index, const ListenerEntry& entry);
  static void Deregister(Entity& entity, int index, const void* listener, bool removeComponentWhenEmpty);
  static void TryDeregister(Entity& entity, int index, const void* listener);

  void DropDead();

 private:
  std::vector<ListenerEntry> entries_;
};

// A registration that ends when this goes away, or earlier with its entity.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Entity& entity, int index, const ListenerEntry& entry);
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  void Reset();

 private:
  EntityRef<Entity> entity_;
  int index_ = 0;
  const void* listener_ = nullptr;
};

}  // namespace kivo
