#pragma once

#include "entities/fwd.h"

namespace kivo {

// The bird lets its seed fall (or two, by its perk), as far as the board has room. Each carries the bird's perk.
void DropSeeds(GameEntity& bird);

}  // namespace kivo
