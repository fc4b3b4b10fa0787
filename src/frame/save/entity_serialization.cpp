#include "frame/save/entity_serialization.h"

#include <algorithm>

#include "core/codec.h"
#include "core/singleton.h"
#include "frame/save/save_health.h"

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

void DeserializeComponent(const Context& context, Entity& entity, const Json::Member& component,
                          std::string_view record) {
  const int index = GetComponentIndex(context, component.name);
  // The game never writes a null value, so one is a change too.
  if (index < 0 || component.value.IsNull()) {
    Singleton<SaveHealth>().NoteAltered(record,
                                        fmt::format("the component '{}' {} is left out", component.name,
                                                    index < 0 ? "that this version does not know" : "without a value"));
    return;
  }
  Within(component.name, [&] { entity.AddComponentFromJson(index, component.value); });
}

void CompleteFrom(Entity& entity, const Entity& fresh, std::string_view record, ComponentKinds marks) {
  const std::string described = entity.ToString();
  std::vector<std::string_view> given;
  for (const int index : fresh.ComponentIndices()) {
    if (entity.HasComponent(index)) continue;
    Json value = fresh.ComponentToJson(index);
    if (value.Members().empty() && std::ranges::count(marks, index) == 0) continue;
    entity.AddComponentFromJson(index, value);
    given.push_back(entity.ComponentName(index));
  }
  if (given.empty()) return;
  Singleton<SaveHealth>().NoteAltered(
      record, fmt::format("{} lacked {}, which it now has as a new player's would", described, fmt::join(given, ", ")));
}

}  // namespace kivo::EntitySerializationExtensions
