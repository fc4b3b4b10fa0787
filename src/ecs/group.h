// Typed views of sets of entities: Group is live, EntityList is a copy.
#pragma once

#include <cstddef>
#include <vector>

#include "ecs/entity_ref.h"
#include "ecs/entity_set.h"

namespace kivo {

// Entities as they were at one moment; whoever walks the list may change and destroy them freely.
template <class E>
class EntityList {
 public:
  class Iterator {
   public:
    using value_type = E;
    using difference_type = std::ptrdiff_t;
    using reference = E&;
    using pointer = E*;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    explicit Iterator(Entity* const* at) : at_(at) {}
    E& operator*() const { return static_cast<E&>(**at_); }
    E* operator->() const { return &**this; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) { return Iterator(at_++); }
    bool operator==(const Iterator&) const = default;

   private:
    Entity* const* at_ = nullptr;
  };

  explicit EntityList(EntitySnapshot snapshot) : snapshot_(std::move(snapshot)) {}

  Iterator begin() const { return Iterator(snapshot_.Entities().data()); }
  Iterator end() const { return Iterator(snapshot_.Entities().data() + size()); }
  std::size_t size() const { return snapshot_.Entities().size(); }
  bool empty() const { return size() == 0; }
  E& operator[](std::size_t position) const { return static_cast<E&>(snapshot_.At(position)); }
  E& front() const { return (*this)[0]; }
  E& back() const { return (*this)[size() - 1]; }

  // Handles to sort or to keep.
  std::vector<EntityRef<E>> ToVector() const { return {begin(), end()}; }

 private:
  EntitySnapshot snapshot_;
};

// The entities that match a matcher, or that an index files under one key, in the order in which they
// joined. A cheap view that follows every change: copy it and keep it for as long as the context lives.
template <class E>
class Group {
 public:
  // Walks the live set, and throws if an entity joins or leaves meanwhile.
  class Iterator {
   public:
    using value_type = E;
    using difference_type = std::ptrdiff_t;
    using reference = E&;
    using pointer = E*;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    Iterator(const EntitySet& set, std::size_t place) : set_(&set), place_(place), version_(set.Version()) {}
    E& operator*() const {
      set_->RequireVersion(version_);
      return static_cast<E&>(set_->At(place_));
    }
    E* operator->() const { return &**this; }
    Iterator& operator++() {
      set_->RequireVersion(version_);
      place_ = set_->Seek(place_ + 1);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return place_ == other.place_; }

   private:
    const EntitySet* set_ = nullptr;
    std::size_t place_ = 0;
    std::uint32_t version_ = 0;
  };

  explicit Group(const EntitySet& set) : set_(&set) {}

  int Count() const { return static_cast<int>(set_->Count()); }
  bool Empty() const { return set_->Count() == 0; }
  bool Contains(const E& entity) const { return set_->Contains(entity); }

  // Empty when the group is.
  EntityRef<E> First() const { return static_cast<E*>(set_->First()); }
  // The same, but throws when the group holds more than one.
  EntityRef<E> GetSingleEntity() const { return static_cast<E*>(set_->Single()); }

  EntityList<E> Snapshot() const { return EntityList<E>(set_->Snapshot()); }
  std::vector<EntityRef<E>> ToVector() const { return {begin(), end()}; }

  Iterator begin() const { return Iterator(*set_, set_->Seek(0)); }
  Iterator end() const { return Iterator(*set_, set_->End()); }

 private:
  const EntitySet* set_;
};

}  // namespace kivo
