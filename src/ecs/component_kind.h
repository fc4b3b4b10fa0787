// What a context knows about the kinds of component that its entities can hold.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kivo {

class Json;

// How to handle the instances of one component class without knowing the class.
struct ComponentOps {
  std::size_t size;
  void* (*create)();
  void (*destroy)(void* component);
  void* (*createPage)(std::size_t count);  // Default instances, side by side.
  void (*destroyPage)(void* page);
  // Null unless the class holds handles to entities: empties it, so that it keeps no entity once removed.
  void (*letGo)(void* component);
  void (*copy)(const void* from, void* to);
  void (*read)(const Json& json, void* component);
  Json (*write)(const void* component);
};

struct ComponentKind {
  std::string_view name;
  const ComponentOps* ops;  // Null for a flag, which has no instances.
};

// A set of component indices.
class ComponentMask {
 public:
  // Room for the largest context, and small: it takes 24 of the 64 bytes of every entity.
  static constexpr int kCapacity = 192;

  constexpr bool Has(int index) const { return (words_[WordOf(index)] & BitOf(index)) != 0; }
  constexpr void Set(int index) { words_[WordOf(index)] |= BitOf(index); }
  constexpr void Clear(int index) { words_[WordOf(index)] &= ~BitOf(index); }

  constexpr bool Empty() const { return !Overlaps(*this); }
  constexpr bool Overlaps(const ComponentMask& other) const {
    for (std::size_t i = 0; i < kWords; ++i) {
      if ((words_[i] & other.words_[i]) != 0) return true;
    }
    return false;
  }
  constexpr bool Covers(const ComponentMask& other) const {
    for (std::size_t i = 0; i < kWords; ++i) {
      if ((other.words_[i] & ~words_[i]) != 0) return false;
    }
    return true;
  }

  // Visits the indices in ascending order.
  template <class Visit>
  constexpr void ForEach(Visit visit) const {
    for (std::size_t i = 0; i < kWords; ++i) {
      for (std::uint64_t rest = words_[i]; rest != 0; rest &= rest - 1) {
        visit(static_cast<int>(i * 64) + std::countr_zero(rest));
      }
    }
  }

  constexpr bool operator==(const ComponentMask&) const = default;

 private:
  static constexpr std::size_t kWords = kCapacity / 64;
  static constexpr std::size_t WordOf(int index) { return static_cast<std::size_t>(index) / 64; }
  static constexpr std::uint64_t BitOf(int index) { return std::uint64_t{1} << (index & 63); }

  std::uint64_t words_[kWords] = {};
};

struct ContextInfo {
  template <class Test>
  static constexpr ComponentMask KindsWhere(std::span<const ComponentKind> kinds, Test test) {
    ComponentMask mask;
    for (std::size_t index = 0; index < kinds.size() && index < ComponentMask::kCapacity; ++index) {
      if (kinds[index].ops != nullptr && test(*kinds[index].ops)) mask.Set(static_cast<int>(index));
    }
    return mask;
  }

  std::string_view name;
  std::span<const ComponentKind> kinds;  // By component index.
  // All but the flags.
  ComponentMask withInstances = KindsWhere(kinds, [](const ComponentOps&) { return true; });
  ComponentMask holdingEntities = KindsWhere(kinds, [](const ComponentOps& ops) { return ops.letGo != nullptr; });
};

}  // namespace kivo
