/*
 * Builds config entities from JSON text and answers look-ups by id, by matcher and by level
 * against the shared config context. A file's text is parsed, and each member of the top object
 * goes through LoadEntry, which finds or creates the entity and adds its components. The nested
 * Within calls tie a failure to its file, entry and component. Config and meta look-ups by id
 * share one template, so both log a miss alike.
 */
#include "frame/config/config_manager.h"

#include "core/log.h"
#include "engine/object/resources.h"
#include "entities/contexts.h"
#include "frame/save/entity_serialization.h"

namespace kivo::ConfigManager {
namespace {

ConfigEntityRef LoadEntry(const std::string& id, const Json& components) {
  ConfigContext& context = ConfigCtx();
  ConfigEntityRef entity = context.GetEntityWithUniqueId(id);
  if (!entity) {
    entity = context.CreateEntity();
    // The id is attached at once, because a later file that names the same entry finds this entity
    // through it.
    entity->AddUniqueId(id);
  }
  for (const Json::Member& component : components.Members()) {
    const int index = context.GetComponentIndex(component.name);
    // A negative index means the context has no component of that name; the member is skipped
    // without a log.
    if (index < 0) continue;
    if (entity->HasComponent(index)) {
      Log::Error("{} component is already added to {} data!", component.name, id);
    } else {
      Within(component.name, [&] { entity->AddComponentFromJson(index, component.value); });
    }
  }
  return entity;
}

template <class AnyContext>
auto LookUp(AnyContext& context, std::string_view id) -> EntityRef<typename AnyContext::EntityType> {
  if (id.empty()) {
    Log::Error("{} id cannot be null", context.Name());
    return nullptr;
  }
  auto entity = context.GetEntityWithUniqueId(id);
  if (!entity) Log::Error("{} entry not found {}", context.Name(), id);
  return entity;
}

}  // namespace

Loaded LoadJsonData(std::string_view text) {
  // Empty text gives no list at all, while `{}` gives a list without entries.
  if (text.empty()) return std::nullopt;
  const Json entries = Json::Parse(text);
  std::vector<ConfigEntityRef> entities;
  for (const Json::Member& entry : entries.Members()) {
    entities.push_back(Within(entry.name, [&] { return LoadEntry(entry.name, entry.value); }));
  }
  return entities;
}

Loaded LoadJsonFile(std::string_view path) {
  const std::optional<std::string> text = Resources::FindText(path);
  if (!text) throw Error("The data file '{}' was not found", path);
  return Within(path, [&] { return LoadJsonData(*text); });
}

ConfigEntityRef GetConfig(std::string_view id) { return LookUp(ConfigCtx(), id); }
ConfigEntityRef GetConfig(const GameEntity& entity) { return GetConfig(entity.configId().id); }
std::vector<ConfigEntityRef> GetConfig(const Matcher<ConfigEntity>& matcher) {
  return ConfigCtx().GetGroup(matcher).ToVector();
}
ConfigEntity& GetConfigOfLevel(const Matcher<ConfigEntity>& kind, int level) {
  const ConfigGroup levels = ConfigCtx().GetGroup(kind);
  // Checked first because std::clamp needs an upper bound that is not below 1.
  if (levels.Empty()) throw Error("The data files hold no {}", ConfigCtx().ComponentName(kind.Index()));
  // With 5 entries, level 0 becomes 1 and gives the first, and level 9 becomes 5 and gives the
  // last.
  return *std::next(levels.begin(), std::clamp(level, 1, levels.Count()) - 1);
}
// Asks the context directly, so a miss logs nothing, unlike in GetConfig.
bool HasConfig(std::string_view id) { return !id.empty() && ConfigCtx().GetEntityWithUniqueId(id); }

MetaEntityRef GetMetaEntity(std::string_view id) { return LookUp(MetaCtx(), id); }
MetaEntityRef GetMetaEntity(const GameEntity& entity) { return GetMetaEntity(entity.configId().id); }
bool HasMetaEntity(std::string_view id) { return !id.empty() && MetaCtx().GetEntityWithUniqueId(id); }

}  // namespace kivo::ConfigManager
