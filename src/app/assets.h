// Where the game's data lies.
#pragma once

#include <filesystem>
#include <vector>

namespace kivo {

// The authored assets (those in `chosen`, if given, as an absolute path), then those made by the build. A program of
// the build tree reads them from the source and build trees; any other is an installed one and reads the files
// installed with it, and nothing else. Throws, naming the folder and the file, when a folder lacks what a start needs,
// telling to build again a program in a build's bin that is not where its build put it, and to run from its build one
// copied out of it; a chosen folder is then said to hold no game data.
std::vector<std::filesystem::path> AssetRoots(const std::filesystem::path& chosen = {});

}  // namespace kivo
