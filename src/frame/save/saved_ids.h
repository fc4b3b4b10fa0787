// Ids in the saved records that name configuration entries: the bird promised to a chest, a producer's craft, a stock
// kind. One that names no entry of its kind (a flipped bit, or an entry gone since the save) is noted against its
// record, so that the store keeps the file as it was, and whoever holds it mends it as a new player's would be. What
// the game makes anew from the configuration alone, the shop's offers and deals, is only left out.
#pragma once

#include <initializer_list>
#include <string_view>

namespace kivo::SavedIds {

// True when `id` names a configuration entry that has one of the configuration components `kinds`, or any entry when
// `kinds` is empty.
bool Configured(std::string_view id, std::initializer_list<int> kinds);

// Configured, and otherwise notes against `record` that `what` with that id names none and, as `mended` says, is
// left out or given another value, and is false.
bool Keep(std::string_view id, std::initializer_list<int> kinds, std::string_view record, std::string_view what,
          std::string_view mended = "is left out");

}  // namespace kivo::SavedIds
