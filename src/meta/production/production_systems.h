// Construction and crafting go on wherever the player is.
#pragma once

#include "ecs/system.h"

namespace kivo {

struct ProducerBuildSystem final : System {
  void Execute() override;
};

// Finishes at most one craft of a producer in a frame, and passes the time left over on to the next.
struct ProduceSystem final : System {
  void Execute() override;
};

}  // namespace kivo
