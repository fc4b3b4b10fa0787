/*
 * Keeps members in a vector in joining order, beside a table from id to place, so that a removal
 * can null a slot instead of shifting the rest. Snapshots copy the members into shared buffers and
 * retain them until the snapshot ends, after which the set lends the buffer again. Adding,
 * removing and draining raise the version, by which walks of the live set notice the change.
 */
#include "ecs/entity_set.h"

#include <algorithm>

#include "ecs/errors.h"

namespace kivo {

EntitySnapshot::~EntitySnapshot() {
  // A snapshot that was moved from has no buffer and nothing to release.
  if (buffer_) Truncate(0);
}

Entity& EntitySnapshot::At(std::size_t position) const {
  if (position >= buffer_->size()) throw EntityError("No entity {} in a list of {}", position, buffer_->size());
  return *(*buffer_)[position];
}

void EntitySnapshot::Truncate(std::size_t size) {
  for (Entity* entity : std::span(*buffer_).subspan(size)) entity->Release();
  buffer_->resize(size);
}

bool EntitySet::Remove(const Entity& entity) {
  if (!Contains(entity)) return false;
  entities_[std::exchange(places_[entity.id_], kAbsent)] = nullptr;
  --count_;
  ++version_;
  // With two members left, five slots are compacted (5 > 4) but four are not.
  if (entities_.size() > 2 * count_) CloseHoles();
  return true;
}

Entity* EntitySet::First() const { return count_ == 0 ? nullptr : entities_[Seek(0)]; }

Entity* EntitySet::Single() const {
  if (count_ > 1) {
    const std::size_t first = Seek(0);
    throw SingleEntityError("Expected a single entity but found {}, among them {} and {}", count_, At(first).ToString(),
                            At(Seek(first + 1)).ToString());
  }
  return First();
}

EntitySnapshot EntitySet::Snapshot() const {
  auto buffer = LendBuffer();
  // Reserving first means that no push_back can fail after its Retain.
  buffer->reserve(count_);
  for (Entity* entity : entities_) {
    if (entity == nullptr) continue;
    entity->Retain();
    buffer->push_back(entity);
  }
  return EntitySnapshot(std::move(buffer));
}

EntitySnapshot EntitySet::Drain() {
  auto buffer = LendBuffer();
  std::erase(entities_, nullptr);
  // A full set is forgotten without touching its members, which would pull them through the cache again.
  if (count_ * 16 < places_.size()) {
    for (const Entity* entity : entities_) places_[entity->id_] = kAbsent;
  } else {
    std::ranges::fill(places_, kAbsent);
  }
  buffer->swap(entities_);  // Both keep their storage, so a warm set and its buffers allocate nothing.
  count_ = 0;
  ++version_;
  return EntitySnapshot(std::move(buffer));
}

std::size_t EntitySet::Seek(std::size_t place) const {
  while (place < entities_.size() && entities_[place] == nullptr) ++place;
  return place;
}

void EntitySet::RequireVersion(std::uint32_t version) const {
  if (version != version_) throw EntityError("A group changed while it was walked: walk its Snapshot() instead");
}

void EntitySet::CloseHoles() {
  std::uint32_t place = 0;
  for (Entity* entity : entities_) {
    if (entity == nullptr) continue;
    places_[entity->id_] = place;
    entities_[place++] = entity;
  }
  entities_.resize(place);
}

std::shared_ptr<EntitySnapshot::Buffer> EntitySet::LendBuffer() const {
  for (const auto& buffer : buffers_) {
    // A count of one means that only this pool holds the buffer, which its snapshot emptied before
    // letting go.
    if (buffer.use_count() == 1) return buffer;
  }
  return buffers_.emplace_back(std::make_shared<EntitySnapshot::Buffer>());
}

}  // namespace kivo
