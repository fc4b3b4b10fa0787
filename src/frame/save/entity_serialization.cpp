#include "frame/save/entity_serialization.h"

#include <algorithm>

#include "core/codec.h"
#include "core/singleton.h"
#include "core/string_utils.h"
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

namespace {

const Json* FindAnyCase(const Json& object, std::string_view name) {
  if (const Json* const exact = object.Find(name)) return exact;
  const auto& members = object.Members();
  const auto found =
      std::ranges::find_if(members, [&](const Json::Member& member) { return EqualsIgnoreCase(member.name, name); });
  return found == members.end() ? nullptr : &found->value;
}

}  // namespace

void NoteUnread(const Json& saved, const Json& read, std::string_view record, std::string_view where) {
  if (saved.IsArray() && read.IsArray() && saved.Items().size() == read.Items().size()) {
    for (size_t i = 0; i < saved.Items().size(); ++i)
      NoteUnread(saved.Items()[i], read.Items()[i], record, fmt::format("{}[{}]", where, i));
  }
  if (!saved.IsObject() || !read.IsObject()) return;
  for (const Json::Member& member : saved.Members()) {
    const std::string path = where.empty() ? member.name : fmt::format("{}.{}", where, member.name);
    if (const Json* const value = FindAnyCase(read, member.name))
      NoteUnread(member.value, *value, record, path);
    else
      Singleton<SaveHealth>().NoteAltered(record,
                                          fmt::format("'{}', which this version does not know, is left out", path));
  }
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
  NoteUnread(component.value, entity.ComponentToJson(index), record, component.name);
}

void CompleteFrom(Entity& entity, const Entity& fresh, std::string_view record, ComponentKinds marks) {
  const std::string described = entity.ToString();
  std::vector<std::string_view> given;
  for (const int index : fresh.ComponentIndices()) {
    if (entity.HasComponent(index)) continue;
    const Json value = fresh.ComponentToJson(index);
    if (value.Members().empty() && std::ranges::count(marks, index) == 0) continue;
    entity.AddComponentFromJson(index, value);
    given.push_back(entity.ComponentName(index));
  }
  if (given.empty()) return;
  Singleton<SaveHealth>().NoteAltered(
      record, fmt::format("{} lacked {}, which it now has as a new player's would", described, fmt::join(given, ", ")));
}

}  // namespace kivo::EntitySerializationExtensions
