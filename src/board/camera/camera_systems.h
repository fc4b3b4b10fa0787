// Gameplay moves and zooms only the camera entity; these carry its size, bounds, shake and position to the engine.
#pragma once

#include "entities/contexts.h"

namespace kivo {

inline constexpr Vec3 kBoardCameraPosition{0, 0, -10};

struct CameraSystems : Feature {
  explicit CameraSystems(Contexts& contexts);
};

}  // namespace kivo
