// The configuration store: one entity for each id of the data files, and the way from an id to the player's state.
//
// A look-up that finds nothing logs an error and gives an empty handle, which throws when used.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ecs/matcher.h"
#include "entities/fwd.h"

namespace kivo::ConfigManager {

// The entities that a data file names, in its order. Nothing for an empty text.
using Loaded = std::optional<std::vector<ConfigEntityRef>>;

// An id may stand in several files, each adding components. One given twice is logged, and the first stays.
Loaded LoadJsonData(std::string_view text);
Loaded LoadJsonFile(std::string_view path);  // errors name the path; an empty file is one

ConfigEntityRef GetConfig(std::string_view id);
ConfigEntityRef GetConfig(const GameEntity& entity);  // by its ConfigId
std::vector<ConfigEntityRef> GetConfig(const Matcher<ConfigEntity>& matcher);
// The entries of a kind that is numbered by level from 1, in the order they were loaded; a level beyond either end
// has the nearest entry. Throws when the data files hold none.
ConfigEntity& GetConfigOfLevel(const Matcher<ConfigEntity>& kind, int level);
bool HasConfig(std::string_view id);

MetaEntityRef GetMetaEntity(std::string_view id);
MetaEntityRef GetMetaEntity(const GameEntity& entity);  // by its ConfigId
bool HasMetaEntity(std::string_view id);

}  // namespace kivo::ConfigManager
