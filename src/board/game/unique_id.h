#pragma once

#include <string>

namespace kivo {

// A GUID that no game entity has. It comes from the engine's generator, so the same seed gives the same saved game.
std::string NewUniqueId();

}  // namespace kivo
