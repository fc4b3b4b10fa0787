/*
 * Carves aligned 4 KiB blocks into 64-byte slots and counts the occupants of each, so that a block
 * is freed by whichever leaves last: an entity or the EntityBlocks that fills it.
 */
#include "ecs/entity_blocks.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "ecs/entity.h"

namespace kivo {

// Takes the first entity's room. The block that is being filled counts as one more occupant.
struct alignas(EntityBlocks::kEntitySize) EntityBlocks::Header {
  std::size_t occupants = 1;
};

static_assert(sizeof(Entity) == EntityBlocks::kEntitySize && alignof(Entity) == EntityBlocks::kEntitySize);

EntityBlocks::~EntityBlocks() {
  if (block_ != nullptr) Leave(*block_);
}

void* EntityBlocks::Place() {
  if (block_ == nullptr || used_ == kBlockSize / kEntitySize) {
    // Allocated before the old block is left, so a failure changes nothing.
    void* memory = std::aligned_alloc(kBlockSize, kBlockSize);
    if (memory == nullptr) throw std::bad_alloc();
    if (block_ != nullptr) Leave(*block_);
    block_ = new (memory) Header();
    used_ = 1;
  }
  ++block_->occupants;
  return reinterpret_cast<std::byte*>(block_) + kEntitySize * used_++;
}

void EntityBlocks::Free(Entity& entity) {
  const auto address = reinterpret_cast<std::uintptr_t>(&entity);
  // Blocks are aligned to their size, so clearing the low 12 bits finds the header: 0x7040C0 gives
  // 0x704000.
  Header& header = *reinterpret_cast<Header*>(address & ~std::uintptr_t{kBlockSize - 1});
  entity.~Entity();
  Leave(header);
}

void EntityBlocks::Leave(Header& header) {
  if (--header.occupants == 0) {
    header.~Header();
    std::free(&header);
  }
}

}  // namespace kivo
