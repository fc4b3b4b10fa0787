// Reads a list of ad-network identifiers: <array><dicts><dict><string>id</string></dict>...</dicts></array>.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kivo::SKAdNetworkXmlParser {

// One element for each entry, in order; it is empty when the entry has no identifier.
// Throws when the file is missing or is not such a list.
std::vector<std::optional<std::string>> GetAdNetworkIds(const std::filesystem::path& xmlFilePath);

}  // namespace kivo::SKAdNetworkXmlParser
