#include "frame/save/entity_serialization.h"

#include <algorithm>
#include <unordered_map>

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

// Finds the members of one object of a record as reading takes them: by the exact name, else by the name in any case,
// the first such member each time. The game writes a record in the order that it reads it, so a name is looked for
// first where the last one was found; an object read otherwise is indexed, once, so that no record costs more than
// time in proportion to its size. The names of what the game writes are distinct.
class MemberFinder {
 public:
  explicit MemberFinder(const Json& object) : members_(object.Members()) {}

  const Json* Find(std::string_view name) {
    if (next_ < members_.size() && members_[next_].name == name) return Take(next_);
    if (!indexed_) Index();
    if (const auto exact = exact_.find(name); exact != exact_.end()) return Take(exact->second);
    if (const auto loose = anyCase_.find(ToLower(name)); loose != anyCase_.end()) return Take(loose->second);
    return nullptr;
  }

 private:
  const Json* Take(size_t position) {
    next_ = position + 1;
    return &members_[position].value;
  }

  void Index() {
    indexed_ = true;
    for (size_t position = 0; position < members_.size(); ++position) {
      exact_.try_emplace(members_[position].name, position);
      anyCase_.try_emplace(ToLower(members_[position].name), position);
    }
  }

  const std::vector<Json::Member>& members_;
  size_t next_ = 0;
  bool indexed_ = false;
  std::unordered_map<std::string_view, size_t> exact_;
  std::unordered_map<std::string, size_t> anyCase_;
};

bool HoldsNames(const Json& value) { return value.IsObject() || value.IsArray(); }

}  // namespace

void NoteUnread(const Json& saved, const Json& read, std::string_view record, std::string_view where) {
  if (saved.IsArray() && read.IsArray() && saved.Items().size() == read.Items().size()) {
    for (size_t i = 0; i < saved.Items().size(); ++i) {
      if (HoldsNames(saved.Items()[i]))
        NoteUnread(saved.Items()[i], read.Items()[i], record, fmt::format("{}[{}]", where, i));
    }
  }
  if (!saved.IsObject() || !read.IsObject()) return;
  MemberFinder finder(read);
  for (const Json::Member& member : saved.Members()) {
    const auto path = [&] { return where.empty() ? member.name : fmt::format("{}.{}", where, member.name); };
    if (const Json* const value = finder.Find(member.name)) {
      if (HoldsNames(member.value)) NoteUnread(member.value, *value, record, path());
    } else {
      Singleton<SaveHealth>().NoteAltered(record,
                                          fmt::format("'{}', which this version does not know, is left out", path()));
    }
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
