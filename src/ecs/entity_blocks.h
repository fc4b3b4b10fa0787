// Where entities live: in blocks of 4 KiB, so that entities made one after another lie side by side.
#pragma once

#include <cstddef>

namespace kivo {

class Entity;

// A block goes with its last entity, which may outlive the context, since handles keep entities.
class EntityBlocks {
 public:
  static constexpr std::size_t kEntitySize = 64;

  EntityBlocks() = default;
  EntityBlocks(const EntityBlocks&) = delete;
  EntityBlocks& operator=(const EntityBlocks&) = delete;
  ~EntityBlocks();

  // Room for one entity, to be built there and handed back to Free.
  void* Place();
  // Ends an entity that Place made room for.
  static void Free(Entity& entity);

 private:
  struct Header;
  static constexpr std::size_t kBlockSize = 4096;

  static void Leave(Header& header);

  Header* block_ = nullptr;  // The one being filled.
  std::size_t used_ = 0;
};

}  // namespace kivo
