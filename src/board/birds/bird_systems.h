// A bird's day: it flies to a point of the board, hovers, drops a seed, rests, and flies again until its runs are used
// up; then it goes home to sleep. The first to tire starts a timer that all share, and when that is up they all wake.
#pragma once

#include "entities/contexts.h"

namespace kivo {

struct BirdSystems : Feature {
  explicit BirdSystems(Contexts& contexts);
};

}  // namespace kivo
