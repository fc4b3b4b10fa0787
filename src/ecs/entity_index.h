// Indexes find the members of a group by key. An entity may have several keys.
//
// An index remembers the keys under which it filed each entity and releases exactly those, whatever has
// happened to the components since.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ecs/errors.h"
#include "ecs/group.h"
#include "ecs/group_state.h"

namespace kivo {

class EntityIndex : public GroupObserver {
 public:
  virtual ~EntityIndex() = default;

  std::string_view Name() const { return name_; }
  const ComponentFilter& Filter() const { return filter_; }

 protected:
  EntityIndex(std::string_view name, const ComponentFilter& filter) : name_(name), filter_(filter) {}

 private:
  std::string name_;
  ComponentFilter filter_;
};

template <class E, class Key>
class KeyedEntityIndex : public EntityIndex {
 public:
  // Writes the keys of an entity over those that `keys` holds, which are another entity's. Assigning
  // reuses the storage of text keys, so that a warm index allocates nothing.
  using KeyFunction = void (*)(const E& entity, std::vector<Key>& keys);
  // Text keys are looked up without making a string.
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  KeyedEntityIndex(std::string_view name, const Matcher<E>& matcher, KeyFunction keysOf)
      : EntityIndex(name, matcher.Filter()), keysOf_(keysOf) {}

  void OnGroupChanged(Entity& entity, GroupChange change) final {
    Filed& filed = filed_[&entity];
    for (const Key& key : std::span(filed.keys).first(filed.count)) Unfile(key, entity);
    filed.count = 0;
    if (change == GroupChange::Left) return;

    keysOf_(static_cast<E&>(entity), wanted_);
    File(wanted_, entity);
    // Keys that are no longer filed stay behind unused, so that their storage serves the next ones.
    if (filed.keys.size() < wanted_.size()) filed.keys.resize(wanted_.size());
    std::copy(wanted_.begin(), wanted_.end(), filed.keys.begin());
    filed.count = wanted_.size();
  }

 protected:
  struct Hash : std::hash<KeyView> {
    using is_transparent = void;
  };
  template <class Filed>
  using Map = std::unordered_map<Key, Filed, Hash, std::equal_to<>>;

 private:
  // Files the entity under all of the keys, or throws and files it under none.
  virtual void File(const std::vector<Key>& keys, Entity& entity) = 0;
  virtual void Unfile(const Key& key, Entity& entity) = 0;

  struct Filed {
    std::vector<Key> keys;
    std::size_t count = 0;  // The first `count` keys are those under which the entity is filed.
  };

  KeyFunction keysOf_;
  std::unordered_map<const Entity*, Filed> filed_;
  std::vector<Key> wanted_;
};

// At most one entity for each key. A second one keeps its component but is refused, with an
// EntityIndexError from the operation that gave it the key.
template <class E, class Key>
class PrimaryEntityIndex : public KeyedEntityIndex<E, Key> {
  using Base = KeyedEntityIndex<E, Key>;

 public:
  using Base::Base;

  EntityRef<E> GetEntity(typename Base::KeyView key) const {
    const auto found = entities_.find(key);
    return found == entities_.end() ? nullptr : static_cast<E*>(found->second);
  }

 private:
  void File(const std::vector<Key>& keys, Entity& entity) override {
    for (const Key& key : keys) {
      if (const EntityRef<E> holder = GetEntity(key)) {
        throw EntityIndexError("An entity for the key '{}' already exists in the index {}: {}", key, this->Name(),
                               holder->ToString());
      }
    }
    for (const Key& key : keys) {
      if (spare_.empty()) {
        entities_.emplace(key, &entity);
        continue;
      }
      auto node = std::move(spare_.back());
      spare_.pop_back();
      node.key() = key;
      node.mapped() = &entity;
      entities_.insert(std::move(node));
    }
  }

  void Unfile(const Key& key, Entity&) override {
    if (auto node = entities_.extract(key)) spare_.push_back(std::move(node));
  }

  using Map = typename Base::template Map<Entity*>;
  Map entities_;
  std::vector<typename Map::node_type> spare_;  // Taken out of the map to be filled again, not freed.
};

// Any number of entities for each key.
template <class E, class Key>
class MultiEntityIndex : public KeyedEntityIndex<E, Key> {
  using Base = KeyedEntityIndex<E, Key>;

 public:
  using Base::Base;

  // A live group, also for a key that no entity has yet.
  Group<E> GetEntities(typename Base::KeyView key) {
    auto found = sets_.find(key);
    if (found == sets_.end()) found = sets_.try_emplace(Key(key)).first;
    return Group<E>(found->second);
  }

 private:
  void File(const std::vector<Key>& keys, Entity& entity) override {
    for (const Key& key : keys) sets_[key].Add(entity);
  }

  void Unfile(const Key& key, Entity& entity) override { sets_[key].Remove(entity); }

  typename Base::template Map<EntitySet> sets_;
};

}  // namespace kivo
