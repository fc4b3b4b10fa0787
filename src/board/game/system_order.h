#pragma once

#include <memory>

#include "entities/contexts.h"

namespace kivo {

// Every system of the game, in the order in which they run.
std::unique_ptr<Feature> CreateSystems(Contexts& contexts);

}  // namespace kivo
