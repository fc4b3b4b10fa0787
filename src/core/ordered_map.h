// A map that keeps its keys in the order they were first added, for wherever that order can show: saves, cards,
// weighted picks. Small maps are a plain list searched from the front, which beats hashing at the sizes the game
// mostly has; from a few dozen keys on, an index of hashes beside the list finds a key at once, so that reading a map
// of any size from a file takes time in proportion to it. Keys without a std::hash are always searched.
// Adding or erasing a key invalidates references to the values.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"

namespace kivo {

template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;
  using value_type = Entry;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  Mapped* Find(const auto& key) { return FindIn(*this, key); }
  const Mapped* Find(const auto& key) const { return FindIn(*this, key); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  Mapped& At(const auto& key) { return Required(Find(key), key); }
  const Mapped& At(const auto& key) const { return Required(Find(key), key); }

  Mapped GetOr(const auto& key, Mapped fallback = {}) const {
    const Mapped* value = Find(key);
    return value ? *value : fallback;
  }

  Mapped& operator[](const auto& key) {
    Mapped* value = Find(key);
    return value ? *value : Append(Key(key), Mapped());
  }

  // A key that is already there keeps its place.
  Mapped& Set(Key key, Mapped value) {
    if (Mapped* present = Find(key)) return *present = std::move(value);
    return Append(std::move(key), std::move(value));
  }

  bool Erase(const auto& key) {
    const size_t position = PositionOf(key);
    if (position == kAbsent) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    Reindex();
    return true;
  }

  // Erases, in one pass, every entry for which `erased(entry)` holds, asking in order. Erasing many one by one would
  // cost the whole map each.
  size_t EraseIf(const std::predicate<const Entry&> auto& erased) {
    const size_t count = std::erase_if(entries_, erased);
    if (count > 0) Reindex();
    return count;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void clear() {
    entries_.clear();
    slots_.clear();
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr size_t kAbsent = SIZE_MAX;
  static constexpr size_t kIndexedFrom = 32;  // keys; below this a search is quicker than a hash
  static constexpr bool kTextKeys = std::is_convertible_v<const Key&, std::string_view>;
  static constexpr bool kHashable = requires(const Key& key) { std::hash<Key>{}(key); };

  // A key of another type than the map's is hashed only where equal keys are sure to hash alike.
  template <class K>
  static constexpr bool kHashed = [] {
    if constexpr (kTextKeys) {
      return std::is_convertible_v<const K&, std::string_view>;
    } else {
      return kHashable && std::same_as<K, Key>;
    }
  }();

  template <class K>
  static size_t HashOf(const K& key) {
    if constexpr (kTextKeys) {
      return std::hash<std::string_view>{}(std::string_view(key));
    } else {
      return std::hash<Key>{}(key);
    }
  }

  static auto FindIn(auto& map, const auto& key) -> decltype(&map.entries_[0].second) {
    const size_t position = map.PositionOf(key);
    return position == kAbsent ? nullptr : &map.entries_[position].second;
  }

  template <class K>
  size_t PositionOf(const K& key) const {
    if constexpr (kHashed<K>) {
      if (!slots_.empty()) {
        for (size_t slot = FirstSlot(HashOf(key));; slot = (slot + 1) & (slots_.size() - 1)) {
          if (slots_[slot] == 0) return kAbsent;
          if (entries_[slots_[slot] - 1].first == key) return slots_[slot] - 1;
        }
      }
    }
    for (size_t position = 0; position < entries_.size(); ++position) {
      if (entries_[position].first == key) return position;
    }
    return kAbsent;
  }

  Mapped& Append(Key key, Mapped value) {
    Entry& entry = entries_.emplace_back(std::move(key), std::move(value));
    if constexpr (kHashed<Key>) {
      if (!slots_.empty() && entries_.size() * 2 <= slots_.size()) {
        Place(entries_.size() - 1);
      } else if (entries_.size() >= kIndexedFrom) {
        Reindex();
      }
    }
    return entry.second;
  }

  // The index has at least twice as many slots as there are keys, so that the run of probes stays short.
  void Reindex() {
    slots_.clear();
    if constexpr (kHashed<Key>) {
      if (entries_.size() < kIndexedFrom) return;
      slots_.assign(std::bit_ceil(entries_.size() * 4), 0);
      for (size_t position = 0; position < entries_.size(); ++position) Place(position);
    }
  }

  void Place(size_t position) {
    size_t slot = FirstSlot(HashOf(entries_[position].first));
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = static_cast<uint32_t>(position + 1);
  }

  // The hash of a number or a pointer is its value, and aligned pointers share their low bits: a multiplication
  // spreads every bit of it over the high ones, which choose the slot.
  size_t FirstSlot(size_t hash) const {
    return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15u) >> 32) & (slots_.size() - 1);
  }

  template <class Found, class K>
  static Found& Required(Found* value, const K& key) {
    if (value) return *value;
    if constexpr (std::is_convertible_v<K, std::string_view> || std::is_arithmetic_v<K>) {
      throw Error("The key '{}' is not in the map", key);
    } else {
      throw Error("The key is not in the map");
    }
  }

  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;  // positions in `entries_` plus one, by hash of their key; 0 is free; empty when small
};

}  // namespace kivo
