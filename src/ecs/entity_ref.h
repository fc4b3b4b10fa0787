// Stored handles to entities.
#pragma once

#include <cstddef>
#include <utility>

#include "ecs/entity.h"

namespace kivo {

[[noreturn]] void ThrowEmptyEntityRef();

// A counted handle. It tests false when empty and throws when used empty. It still tests true after its
// entity is destroyed (ask IsEnabled()), and never comes to mean another entity.
template <class E>
class EntityRef {
 public:
  EntityRef() = default;
  EntityRef(std::nullptr_t) {}
  EntityRef(E& entity) : EntityRef(&entity) {}
  EntityRef(E* entity) : entity_(entity) { Retain(); }
  EntityRef(const EntityRef& other) : entity_(other.entity_) { Retain(); }
  EntityRef(EntityRef&& other) noexcept : entity_(std::exchange(other.entity_, nullptr)) {}
  EntityRef& operator=(EntityRef other) noexcept {
    std::swap(entity_, other.entity_);
    return *this;
  }
  ~EntityRef() {
    if (entity_ != nullptr) entity_->Release();
  }

  explicit operator bool() const { return entity_ != nullptr; }
  // Whether there is an entity and it has not been destroyed.
  bool IsEnabled() const { return entity_ != nullptr && entity_->IsEnabled(); }

  E* Get() const { return static_cast<E*>(entity_); }
  E& operator*() const {
    if (entity_ == nullptr) ThrowEmptyEntityRef();
    return *Get();
  }
  E* operator->() const { return &**this; }
  operator E&() const { return **this; }

  bool operator==(const EntityRef& other) const { return entity_ == other.entity_; }
  bool operator==(const E& entity) const { return entity_ == &entity; }
  bool operator==(std::nullptr_t) const { return entity_ == nullptr; }

 private:
  void Retain() {
    if (entity_ != nullptr) entity_->Retain();
  }

  Entity* entity_ = nullptr;
};

// A handle that destroys its entity when it is reset, reassigned or goes away. It suits the entity that
// an object creates only to carry its any-entity listeners.
template <class E>
class ScopedEntity {
 public:
  ScopedEntity() = default;
  ScopedEntity(E& entity) : entity_(entity) {}
  ScopedEntity(ScopedEntity&&) noexcept = default;
  ScopedEntity& operator=(ScopedEntity other) noexcept {
    std::swap(entity_, other.entity_);
    return *this;
  }
  ~ScopedEntity() { Reset(); }

  void Reset() {
    if (entity_.IsEnabled()) entity_->Destroy();
    entity_ = nullptr;
  }

  explicit operator bool() const { return entity_.IsEnabled(); }
  E& operator*() const { return *entity_; }
  E* operator->() const { return &*entity_; }

 private:
  EntityRef<E> entity_;
};

}  // namespace kivo
