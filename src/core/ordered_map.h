// A map that keeps its keys in the order they were first added, for wherever that order can show: saves, cards,
// weighted picks. It is a plain list searched from the front, which beats hashing at the sizes the game has.
// Adding or erasing a key invalidates references to the values.
#pragma once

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

  Mapped* Find(const auto& key) { return FindIn(entries_, key); }
  const Mapped* Find(const auto& key) const { return FindIn(entries_, key); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  Mapped& At(const auto& key) { return Required(Find(key), key); }
  const Mapped& At(const auto& key) const { return Required(Find(key), key); }

  Mapped GetOr(const auto& key, Mapped fallback = {}) const {
    const Mapped* value = Find(key);
    return value ? *value : fallback;
  }

  Mapped& operator[](const auto& key) {
    Mapped* value = Find(key);
    return value ? *value : entries_.emplace_back(Key(key), Mapped()).second;
  }

  // A key that is already there keeps its place.
  Mapped& Set(Key key, Mapped value) {
    if (Mapped* present = Find(key)) return *present = std::move(value);
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }

  bool Erase(const auto& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first != key) continue;
      entries_.erase(it);
      return true;
    }
    return false;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static auto FindIn(auto& entries, const auto& key) -> decltype(&entries[0].second) {
    for (auto& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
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
};

}  // namespace kivo
