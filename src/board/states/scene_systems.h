// An entity with Scene asks for that scene to be loaded, and with UnloadScene for it to go. Progress shows on the
// entity.
#pragma once

#include "entities/contexts.h"

namespace kivo {

struct SceneSystems : Feature {
  explicit SceneSystems(Contexts& contexts);
};

}  // namespace kivo
