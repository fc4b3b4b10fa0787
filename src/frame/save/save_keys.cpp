/*
 * Recognises record keys by a fixed name or a world suffix, and turns one key of a world's pair
 * into the other by swapping that suffix.
 */
#include "frame/save/save_keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kivo::SaveKeys {

bool IsWritten(std::string_view key) {
  constexpr std::array<std::string_view, 4> kFixed = {kCore, kMeta, kTutorial, kOldBoard};
  if (std::ranges::find(kFixed, key) != kFixed.end()) return true;
  for (const std::string_view suffix : {kBoardSuffix, kWorldSuffix}) {
    // An id must stand before the suffix: '_board_data' alone is refused, while 'farm_board_data'
    // leaves 'farm', whose characters are then checked.
    if (key.size() <= suffix.size() || !key.ends_with(suffix)) continue;
    return std::ranges::all_of(key.substr(0, key.size() - suffix.size()), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
  }
  return false;
}

std::string OtherOfWorld(std::string_view key) {
  for (const auto& [suffix, other] : {std::pair(kBoardSuffix, kWorldSuffix), std::pair(kWorldSuffix, kBoardSuffix)}) {
    if (key.size() > suffix.size() && key.ends_with(suffix)) {
      return std::string(key.substr(0, key.size() - suffix.size())) + std::string(other);
    }
  }
  return {};
}

}  // namespace kivo::SaveKeys
