// The instances of one kind of component, filed by the id of the entity that holds them.
//
// They live in pages that never move, so a reference to a component stays good for as long as its
// context, and the components of one kind lie side by side in the order of their entities. A page is
// made the first time one of its entities takes the kind; a warm context therefore allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ecs/component_kind.h"

namespace kivo {

class ComponentStore {
 public:
  static constexpr std::uint32_t kPerPage = 64;

  explicit ComponentStore(const ComponentOps* ops) : ops_(ops) {}
  ComponentStore(ComponentStore&& other) noexcept : ops_(other.ops_), pages_(std::move(other.pages_)) {}
  ComponentStore& operator=(ComponentStore&&) = delete;
  ~ComponentStore() {
    for (std::byte* page : pages_) {
      if (page != nullptr) ops_->destroyPage(page);
    }
  }

  // The instance of the entity with this id. Call Make for that id first.
  [[gnu::always_inline]] void* At(std::uint32_t id) const {
    return pages_[id / kPerPage] + std::size_t{id % kPerPage} * ops_->size;
  }

  template <class T>
  [[gnu::always_inline]] T* AtOf(std::uint32_t id) const {
    return static_cast<T*>(static_cast<void*>(pages_[id / kPerPage])) + id % kPerPage;
  }

  void* Make(std::uint32_t id) {
    if (id / kPerPage >= pages_.size()) pages_.resize(id / kPerPage + 1);
    std::byte*& page = pages_[id / kPerPage];
    if (page == nullptr) page = static_cast<std::byte*>(ops_->createPage(kPerPage));
    return At(id);
  }

 private:
  const ComponentOps* ops_;
  std::vector<std::byte*> pages_;
};

}  // namespace kivo
