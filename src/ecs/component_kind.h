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
  // Small, since every entity carries one; below 256, since CountBelow sums the bits in one byte.
  static constexpr int kCapacity = 192;

  constexpr bool Has(int index) const { return (words_[WordOf(index)] & BitOf(index)) != 0; }
  constexpr void Set(int index) { words_[WordOf(index)] |= BitOf(index); }
  constexpr void Clear(int index) { words_[WordOf(index)] &= ~BitOf(index); }

  // How many indices below `index` both sets hold. Every component read asks this, so it is inlined:
  // with the index known, it comes down to a few instructions for each word.
  [[gnu::always_inline]] constexpr int CountBelow(int index, const ComponentMask& among) const {
    const std::size_t word = WordOf(index);
    std::uint64_t bytes = CountBitsOfEachByte(words_[word] & among.words_[word] & (BitOf(index) - 1));
    for (std::size_t i = 0; i < word; ++i) bytes += CountBitsOfEachByte(words_[i] & among.words_[i]);
    return static_cast<int>((bytes * 0x0101010101010101u) >> 56);  // adds up the bytes
  }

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
  // std::popcount becomes a library call unless the build may assume the instruction; this stays inline.
  // Each byte of the result holds the number of bits set in that byte, so that words can be added.
  static constexpr std::uint64_t CountBitsOfEachByte(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    return (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  }

  std::uint64_t words_[kWords] = {};
};

struct ContextInfo {
  static constexpr ComponentMask KindsWithInstances(std::span<const ComponentKind> kinds) {
    ComponentMask mask;
    for (std::size_t index = 0; index < kinds.size() && index < ComponentMask::kCapacity; ++index) {
      if (kinds[index].ops != nullptr) mask.Set(static_cast<int>(index));
    }
    return mask;
  }

  std::string_view name;
  std::span<const ComponentKind> kinds;                     // By component index.
  ComponentMask withInstances = KindsWithInstances(kinds);  // All but the flags.
};

}  // namespace kivo
