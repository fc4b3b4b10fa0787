// Hands a file to the player. A desktop has no share sheet, so this tells them where the file is.
#pragma once

#include <filesystem>
#include <string>

namespace kivo {

void ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text);

}  // namespace kivo
