// Whole files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kivo {

std::optional<std::string> ReadFile(const std::filesystem::path& path);  // nothing when it cannot be read

// Creates the folders on the way. After a crash or a full disk the file is the old one or the new one, never a mix.
void WriteFile(const std::filesystem::path& path, std::string_view content);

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
