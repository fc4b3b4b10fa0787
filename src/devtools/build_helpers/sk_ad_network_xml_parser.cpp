/*
 * Loads the XML with pugixml and collects the first <string> of each <dict>, throwing an Error
 * that names the file when it cannot be parsed or lacks the list.
 */
#include "devtools/build_helpers/sk_ad_network_xml_parser.h"

#include <pugixml.hpp>

#include "core/error.h"

namespace kivo::SKAdNetworkXmlParser {

std::vector<std::optional<std::string>> GetAdNetworkIds(const std::filesystem::path& xmlFilePath) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file(xmlFilePath.c_str());
  if (!parsed) throw Error("{}: {}", xmlFilePath.string(), parsed.description());
  const pugi::xml_node list = document.child("array").child("dicts");
  if (!list) throw Error("{}: expected <dicts> inside a root <array>", xmlFilePath.string());

  std::vector<std::optional<std::string>> ids;
  for (const pugi::xml_node entry : list.children("dict")) {
    const pugi::xml_node key = entry.child("string");
    // An entry without a <string> keeps its place as nullopt, while an empty <string/> gives an
    // empty text.
    ids.push_back(key ? std::optional<std::string>(key.text().get()) : std::nullopt);
  }
  return ids;
}

}  // namespace kivo::SKAdNetworkXmlParser
