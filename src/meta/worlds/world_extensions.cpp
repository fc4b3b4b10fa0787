/*
 * Finds the configuration of a world by its id, or of the current one by the id in the meta
 * context. The getters all go through GetWorldConfigEntity, which throws for an unknown id.
 * EnterWorld loads nothing itself but leaves a SwitchWorld request in the meta context.
 */
#include "meta/worlds/world_extensions.h"

#include "entities/contexts.h"

namespace kivo::WorldHelper {

bool IsWorld(const std::string& id) {
  const ConfigEntityRef config = ConfigCtx().GetEntityWithUniqueId(id);
  // Plants and products have unique ids too, so finding an entity is not enough.
  return config && config->hasWorldConfig();
}

ConfigEntity& GetWorldConfigEntity(const std::string& id) {
  if (!IsWorld(id)) throw Error("There is no world '{}'", id);
  return *ConfigCtx().GetEntityWithUniqueId(id);
}

ConfigEntity& GetCurrentWorldConfigEntity() { return GetWorldConfigEntity(MetaCtx().world().id); }

const std::vector<std::string>& GetCurrentWorldPlants() { return GetCurrentWorldConfigEntity().worldConfig().plants; }

const std::string& GetCurrentWorldCurrency() { return GetWorldCurrency(MetaCtx().world().id); }

const std::string& GetWorldCurrency(const std::string& id) { return GetWorldConfigEntity(id).worldConfig().currencyId; }

bool IsDefaultWorld() { return GetCurrentWorldConfigEntity().worldConfig().isDefault; }

void EnterWorld(const std::string& worldId) {
  MetaCtx().CreateEntity().AddSwitchWorld(GetWorldConfigEntity(worldId).uniqueId().id);
}

std::vector<std::string> WorldIdAutoComplete(const std::string& str) {
  std::vector<std::string> ids;
  for (ConfigEntity& config : ConfigCtx().GetGroup(ConfigMatcher::WorldConfig)) {
    // Matches anywhere in the id and minds case; empty input offers every world.
    if (config.uniqueId().id.find(str) != std::string::npos) ids.push_back(config.uniqueId().id);
  }
  return ids;
}

}  // namespace kivo::WorldHelper
