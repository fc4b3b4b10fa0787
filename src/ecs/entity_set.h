// The ordered set behind groups, collectors and indexes, and the copy of it that systems walk.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ecs/entity.h"

namespace kivo {

// Entities as they were at one moment. Each is retained, so one that is destroyed meanwhile stays in
// the list, disabled.
class EntitySnapshot {
 public:
  using Buffer = std::vector<Entity*>;

  explicit EntitySnapshot(std::shared_ptr<Buffer> buffer) : buffer_(std::move(buffer)) {}
  EntitySnapshot(EntitySnapshot&&) noexcept = default;
  EntitySnapshot& operator=(EntitySnapshot&&) = delete;
  ~EntitySnapshot();

  const Buffer& Entities() const { return *buffer_; }
  Entity& At(std::size_t position) const;

  template <class Keep>
  void KeepOnly(Keep keep) {
    // Swapping keeps every entity in the buffer, and so retained exactly once, should `keep` throw.
    Buffer& entities = *buffer_;
    std::size_t kept = 0;
    for (Entity*& entity : entities) {
      if (keep(*entity)) std::swap(entities[kept++], entity);
    }
    Truncate(kept);
  }

 private:
  void Truncate(std::size_t size);

  std::shared_ptr<Buffer> buffer_;
};

// Entities of one context in the order in which they joined. Adding, removing and testing take constant
// time: a removal leaves a hole, and holes are closed once they outnumber the members.
class EntitySet {
 public:
  std::size_t Count() const { return count_; }
  bool Contains(const Entity& entity) const { return entity.id_ < places_.size() && places_[entity.id_] != kAbsent; }

  // Both tell whether they changed the set. It does not retain its members.
  bool Add(Entity& entity) {
    if (Contains(entity)) return false;
    if (entity.id_ >= places_.size()) Grow(entity.id_);
    entities_.push_back(&entity);  // first, since only it may fail
    places_[entity.id_] = static_cast<std::uint32_t>(entities_.size() - 1);
    ++count_;
    ++version_;
    return true;
  }
  bool Remove(const Entity& entity);

  Entity* First() const;
  // Null when empty; throws when there are several.
  Entity* Single() const;

  // Allocates nothing once warm: the set lends out its buffers again when their snapshots have ended.
  EntitySnapshot Snapshot() const;
  // Empties the set into a snapshot, which takes over one retain of each member from the caller.
  EntitySnapshot Drain();

  // For walking the live set: the place of the first member from `place` on, or End().
  std::size_t Seek(std::size_t place) const;
  std::size_t End() const { return entities_.size(); }
  Entity& At(std::size_t place) const { return *entities_[place]; }
  std::uint32_t Version() const { return version_; }
  void RequireVersion(std::uint32_t version) const;

 private:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;

  void Grow(std::uint32_t id) { places_.resize(id + 1, kAbsent); }
  void CloseHoles();
  std::shared_ptr<EntitySnapshot::Buffer> LendBuffer() const;

  std::vector<Entity*> entities_;
  std::vector<std::uint32_t> places_;  // Where each entity stands in `entities_`, by its id.
  std::size_t count_ = 0;
  std::uint32_t version_ = 0;
  mutable std::vector<std::shared_ptr<EntitySnapshot::Buffer>> buffers_;
};

}  // namespace kivo
