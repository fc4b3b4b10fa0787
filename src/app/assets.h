// Where the game's data lies.
#pragma once

#include <filesystem>
#include <vector>

namespace kivo {

// The authored assets (those in `chosen`, if given), then those made by the build. An installed game has both in one
// folder, found from the program's own place.
std::vector<std::filesystem::path> AssetRoots(const std::filesystem::path& chosen = {});

}  // namespace kivo
