// The bridge between entities and JSON, for saves and data files alike.
//
// A component map is an object of component names and values: {"UniqueId": {"id": "gold"}, "Locked": {}}. Names that
// the context does not know, and null values, are skipped when it is read.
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

// Adds one member of a component map to the entity.
void DeserializeComponent(const Context& context, Entity& entity, const Json::Member& component);

// A bad value or a repeated unique id throws, and the half-built entity is destroyed again.
template <class E>
E& DeserializeEntity(ContextOf<E>& context, const Json& map) {
  E& entity = context.CreateEntity();
  try {
    for (const Json::Member& component : map.Members()) DeserializeComponent(context, entity, component);
  } catch (...) {
    entity.Destroy();
    throw;
  }
  return entity;
}

template <class E>
std::vector<EntityRef<E>> DeserializeGroup(ContextOf<E>& context, const ComponentMapList& maps) {
  std::vector<EntityRef<E>> entities;
  for (const Json& map : maps) entities.emplace_back(DeserializeEntity(context, map));
  return entities;
}

}  // namespace EntitySerializationExtensions
}  // namespace kivo
