// The game is played in one world at a time. Each has its own player level, experience, warehouse, plants, butterfly
// event and board; everything else the player owns is shared. A world id without a configuration throws.
#pragma once

#include <string>
#include <vector>

#include "entities/fwd.h"

namespace kivo::WorldHelper {

bool IsWorld(const std::string& id);
ConfigEntity& GetWorldConfigEntity(const std::string& id);
ConfigEntity& GetCurrentWorldConfigEntity();
const std::vector<std::string>& GetCurrentWorldPlants();
const std::string& GetCurrentWorldCurrency();
const std::string& GetWorldCurrency(const std::string& id);
bool IsDefaultWorld();

// Puts the world's saved state, or that of a first visit, into the meta context. The caller has made it current.
void LoadWorld(const std::string& worldId);

// Drops the plants and the butterfly event of the current world, which the caller has saved.
void UnloadWorld();

// False from the tear-down of one world until the next is loaded. In between there is no board and no plant, and
// `World` still names the world that was left. Its records are final: a level gained now would be paid again later.
bool IsWorldLoaded();

// Asks for a change of world, which runs behind the transition screen once any earlier change is done.
void EnterWorld(const std::string& worldId);

std::vector<std::string> WorldIdAutoComplete(const std::string& str);

}  // namespace kivo::WorldHelper
