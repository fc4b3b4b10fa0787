// The component instances of one entity, packed in the order of their indices.
//
// An entity holds a handful of the many kinds of its context, so it keeps slots only for those: the slot
// of a component is found by counting the components below it that have instances. The first few slots
// live in the entity itself; more spill to the heap, and that storage stays with the entity when it is
// recycled, so that a warm context allocates nothing for them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

namespace kivo {

class ComponentSlots {
 public:
  ComponentSlots() = default;
  ComponentSlots(const ComponentSlots&) = delete;
  ComponentSlots& operator=(const ComponentSlots&) = delete;
  ~ComponentSlots() {
    if (data_ != inline_) delete[] data_;
  }

  void* operator[](std::uint32_t place) const { return data_[place]; }

  // Makes room for one more slot, so that Insert cannot fail.
  void Reserve() {
    if (size_ < capacity_) return;
    auto grown = std::make_unique<void*[]>(2u * capacity_);
    std::copy_n(data_, size_, grown.get());
    if (data_ != inline_) delete[] data_;
    data_ = grown.release();
    capacity_ = static_cast<std::uint16_t>(2 * capacity_);
  }

  // Call Reserve first.
  void Insert(std::uint32_t place, void* component) {
    std::copy_backward(data_ + place, data_ + size_, data_ + size_ + 1);
    data_[place] = component;
    ++size_;
  }

  void* Erase(std::uint32_t place) {
    void* component = data_[place];
    std::copy(data_ + place + 1, data_ + size_, data_ + place);
    --size_;
    return component;
  }

  void Clear() { size_ = 0; }

 private:
  static constexpr std::uint16_t kInline = 4;

  void** data_ = inline_;
  std::uint16_t size_ = 0;
  std::uint16_t capacity_ = kInline;
  void* inline_[kInline];
};

}  // namespace kivo
