// What the game's own program and the test driver do alike.
#pragma once

#include <string_view>

#include "core/math.h"

namespace kivo {

// Registers the classes and loads the entry scene into the running engine; the scene starts everything else.
void LaunchGame();

Vec2i ParseScreenSize(std::string_view text);  // "540x960"; throws for anything else

}  // namespace kivo
