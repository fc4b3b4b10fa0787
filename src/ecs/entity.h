// An entity: the components that it holds, out of the kinds of its context.
//
// Entities are passed by reference and stored as EntityRef, which keeps a destroyed entity readable and
// disabled. Components are mutable through any entity; writing a field in place announces nothing.
// Replacing a component assigns to it in place, so references to it stay good. A removed component keeps
// its values until an entity with the same id takes that kind again, apart from handles to entities,
// which it lets go of at once.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/component_kind.h"
#include "ecs/component_store.h"

namespace kivo {

class Context;

// The part of a context that an entity reads its components from.
class ComponentStorage {
 protected:
  ComponentStorage() = default;
  ~ComponentStorage() = default;

 private:
  friend class Context;
  friend class Entity;
  std::vector<ComponentStore> stores_;  // By component index; those of flags are never used.
};

// All of it lies in one cache line. The classes of the contexts derive from it and add no data.
class alignas(64) Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  int CreationIndex() const { return creationIndex_; }
  // False once destroyed: it then has no components, and every change throws.
  bool IsEnabled() const { return enabled_; }
  void Destroy();

  // By index, for code that works on any kind of component.
  bool HasComponent(int index) const { return components_.Has(index); }
  void RemoveComponent(int index);
  std::vector<int> ComponentIndices() const;
  std::string_view ComponentName(int index) const;
  Json ComponentToJson(int index) const;
  void AddComponentFromJson(int index, const Json& json);
  // The instance of a component that has fields. Throws when the entity lacks it.
  [[gnu::always_inline]] void* GetComponent(int index) const {
    if (!HasComponent(index) || !info_->withInstances.Has(index)) ThrowMissing(index);
    return storage_->stores_[index].At(id_);
  }

  // For example "Game entity 12 (Plant, Position)".
  std::string ToString() const;

  // Counting, for handles and lists. A destroyed entity is recycled once nobody holds it.
  void Retain() { ++retainCount_; }
  void Release() {
    if (--retainCount_ == 0) Recycle();
  }

 protected:
  Entity() = default;
  virtual ~Entity() = default;

  // The instance of a component of class T, for the generated accessors.
  template <class T>
  [[gnu::always_inline]] T& Get(int index) const {
    if (!HasComponent(index)) ThrowMissing(index);
    return *storage_->stores_[index].AtOf<T>(id_);
  }

  template <class T>
  void Add(int index, T&& component) {
    *static_cast<std::remove_cvref_t<T>*>(BeginAdd(index)) = std::forward<T>(component);
    FinishAdd(index);
  }

  template <class T>
  void Replace(int index, T&& component) {
    if (!HasComponent(index)) return Add(index, std::forward<T>(component));
    // Copied, not moved: lists keep their storage, so a caller that holds an element is left standing.
    Get<std::remove_cvref_t<T>>(index) = component;
    NotifyReplaced(index);
  }

  void SetFlag(int index, bool value);
  // Reports a component as replaced, after it was edited in place.
  void NotifyChanged(int index);

 private:
  friend class Context;
  friend class EntityBlocks;
  friend class EntitySet;
  friend class ListenerList;

  // Returns the instance for the caller to fill. Nothing changes until FinishAdd.
  void* BeginAdd(int index);
  void FinishAdd(int index);
  void NotifyReplaced(int index);
  void LetGoOfEntities(int index);
  Context& OwnContext() const;
  void RequireEnabled(std::string_view verb, int index) const;
  [[noreturn]] void ThrowMissing(int index) const;
  void Recycle();

  ComponentMask components_;
  int retainCount_ = 0;
  // Dense and kept across recycling: sets and component stores use it as an array index.
  std::uint32_t id_ = 0;
  ComponentStorage* storage_ = nullptr;  // The context's; null when a handle has kept the entity beyond it.
  const ContextInfo* info_ = nullptr;
  int creationIndex_ = 0;
  bool enabled_ = false;
  bool resting_ = false;  // Waiting among the free entities to be used again.
};

}  // namespace kivo
