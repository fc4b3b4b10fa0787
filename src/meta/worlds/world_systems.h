// A change of world: cover the screen, save and tear down the old world, then load the new one and ask for its board.
#pragma once

#include "ecs/system.h"
#include "entities/fwd.h"

namespace kivo {

// Ends with the LoadBoardSystem, so that the new board stands in the frame in which its world is entered.
struct WorldSystems : Feature {
  explicit WorldSystems(Contexts& contexts);
};

}  // namespace kivo
