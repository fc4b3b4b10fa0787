#pragma once

#include <string>
#include <vector>

namespace kivo {

// A GUID that no game entity has, nor any saved board of any world. It comes from the engine's generator, so the same
// seed and the same save give the same game; and since a later session of the same seed draws the same numbers again,
// the ids that the save held at the start are passed over too.
std::string NewUniqueId();

// Ids that a saved board holds, which the start hands over before any id is made. They stay taken for the session:
// the ids made in it come from one stream and never repeat.
void TakeSavedUniqueIds(const std::vector<std::string>& ids);

}  // namespace kivo
