#include "frame/save/entity_serialization.h"

#include <algorithm>

#include "core/codec.h"

namespace kivo::EntitySerializationExtensions {

Json ToComponentMap(const Entity& entity, ComponentKinds kinds) {
  Json map = Json::Object();
  for (const int index : entity.ComponentIndices()) {
    if (std::empty(kinds) || std::ranges::count(kinds, index) > 0)
      map[entity.ComponentName(index)] = entity.ComponentToJson(index);
  }
  return map;
}

ComponentMapList ToComponentMapList(std::vector<const Entity*> entities, ComponentKinds kinds) {
  std::ranges::sort(entities, {}, &Entity::CreationIndex);
  ComponentMapList maps;
  for (const Entity* entity : entities) {
    if (Json map = ToComponentMap(*entity, kinds); !map.Members().empty()) maps.push_back(std::move(map));
  }
  return maps;
}

void DeserializeComponent(const Context& context, Entity& entity, const Json::Member& component) {
  const int index = GetComponentIndex(context, component.name);
  if (index < 0 || component.value.IsNull()) return;
  Within(component.name, [&] { entity.AddComponentFromJson(index, component.value); });
}

}  // namespace kivo::EntitySerializationExtensions
