// Whole files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kivo {

// Only regular files are opened, so that a named pipe or a device in their place can never stall the game: anything
// else throws, naming the file.

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates the folders on the way. After a crash or a full disk the file is the old one or the new one, never a mix.
void WriteFile(const std::filesystem::path& path, std::string_view content);

// Adds to the end of the file, which is created when missing.
void AppendFile(const std::filesystem::path& path, std::string_view content);

// For files that a library opens by name.
void RequireRegularOrMissing(const std::filesystem::path& path);

// A fresh folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kivo
