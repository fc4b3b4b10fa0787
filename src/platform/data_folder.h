// The folder that holds everything the game writes (AppInfo::dataPath): where it is, and who may use it.
#pragma once

#include <filesystem>

#include "core/file_descriptor.h"

namespace kivo {

// The game's folder in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

// The user's home folder, or empty where HOME is unset or relative.
std::filesystem::path HomeFolder();

// Creates the folder and keeps other games out of it for as long as this object lives; a crash lets them in again.
class DataFolderLock {
 public:
  // Throws, with a message for the player, when another game has the folder or it takes no new file.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor lock_;
};

}  // namespace kivo
