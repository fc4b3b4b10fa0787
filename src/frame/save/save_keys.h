// The keys under which the game saves its records. A damaged file's read takes a name outside them for a damaged
// one.
#pragma once

#include <string>
#include <string_view>

namespace kivo::SaveKeys {

inline constexpr const char* kCore = "core_persistence";
inline constexpr const char* kMeta = "meta_data";
inline constexpr const char* kTutorial = "tutorial";
// Before worlds, the one board; the migration reads it.
inline constexpr const char* kOldBoard = "board_data";
inline constexpr std::string_view kBoardSuffix = "_board_data";
inline constexpr std::string_view kWorldSuffix = "_world_data";

inline std::string Board(const std::string& worldId) { return worldId + std::string(kBoardSuffix); }
inline std::string World(const std::string& worldId) { return worldId + std::string(kWorldSuffix); }

// One of the above, for any world whose id is made of letters, digits, '_' and '-', as configured ids are.
bool IsWritten(std::string_view key);

// For a world's record, its other one, which the game saves beside it; empty for any other key.
std::string OtherOfWorld(std::string_view key);

}  // namespace kivo::SaveKeys
