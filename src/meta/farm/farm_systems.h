// The way into the farm scene and back, the raising of its buildings, and the rewards of its sets.
#pragma once

#include "ecs/system.h"
#include "entities/fwd.h"

namespace kivo {

struct MetaFarmSystems : Feature {
  explicit MetaFarmSystems(Contexts& contexts);
};

}  // namespace kivo
