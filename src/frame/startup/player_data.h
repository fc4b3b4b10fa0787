// Builds the player's lasting state in the meta context.
#pragma once

#include <optional>

namespace kivo {

struct MetaSaveData;

// Restores what the record holds, drops what is no longer configured, and makes a default for everything that is
// configured but not saved. Without a record that is a new game.
void InitializePlayerData(const std::optional<MetaSaveData>& record);

}  // namespace kivo
