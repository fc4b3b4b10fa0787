// The bridge between entities and JSON, for saves and data files alike.
//
// A component map is an object of component names and values: {"UniqueId": {"id": "gold"}, "Locked": {}}. Names that
// the context does not know, and null values, are skipped when it is read: a newer version's save still loads. A
// skipped name is noted against the saved record that held it, since the record written back lacks it.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "ecs/context.h"

namespace kivo {

using ComponentMapList = std::vector<Json>;

namespace EntitySerializationExtensions {

// Indices from the context's component table. None means all.
using ComponentKinds = std::initializer_list<int>;

Json ToComponentMap(const Entity& entity, ComponentKinds kinds = {});

// In the order of creation. An entity that has none of the kinds is left out.
ComponentMapList ToComponentMapList(std::vector<const Entity*> entities, ComponentKinds kinds = {});

template <class E>
ComponentMapList ToComponentMapList(const Group<E>& group, ComponentKinds kinds = {}) {
  std::vector<const Entity*> entities;
  for (const E& entity : group) entities.push_back(&entity);
  return ToComponentMapList(std::move(entities), kinds);
}

// -1 for a name that the context does not know.
inline int GetComponentIndex(const Context& context, std::string_view name) { return context.GetComponentIndex(name); }

// Notes against `record` each name in `saved` that reading left out: one that `read`, the value as the game writes
// what it read, lacks. `where` names the value. Reading takes names in any case, so that is no change. The time it
// takes grows with the values' size, not its square: a stock of many kinds is one object of as many members.
void NoteUnread(const Json& saved, const Json& read, std::string_view record, std::string_view where);

// Adds one member of a component map, read from the saved record `record`, to the entity.
void DeserializeComponent(const Context& context, Entity& entity, const Json::Member& component,
                          std::string_view record);

// A bad value or a repeated unique id throws, and the half-built entity is destroyed again.
template <class E>
E& DeserializeEntity(ContextOf<E>& context, const Json& map, std::string_view record) {
  E& entity = context.CreateEntity();
  try {
    for (const Json::Member& component : map.Members()) DeserializeComponent(context, entity, component, record);
  } catch (...) {
    entity.Destroy();
    throw;
  }
  return entity;
}

template <class E>
std::vector<EntityRef<E>> DeserializeGroup(ContextOf<E>& context, const ComponentMapList& maps,
                                           std::string_view record) {
  std::vector<EntityRef<E>> entities;
  for (const Json& map : maps) entities.emplace_back(DeserializeEntity(context, map, record));
  return entities;
}

// Gives a restored entity each component that `fresh`, the entity of its kind as a new player's would be, holds and it
// lacks, so that no system meets it without one, and notes it against the record. A flag's absence is a state of
// its own (an unlocked bird has no Locked), so of the flags only those in `marks`, which say the entity's kind, are
// given.
void CompleteFrom(Entity& entity, const Entity& fresh, std::string_view record, ComponentKinds marks = {});

}  // namespace EntitySerializationExtensions
}  // namespace kivo
