// What the window manager will draw around a window that is not shown yet. A manager may say so by itself only when
// the window is shown, and later still on a busy machine; asked beforehand, most tell at once.
#pragma once

#include <chrono>
#include <optional>

#include "engine/sdl/first_place.h"

struct SDL_Window;

namespace kivo {

// Nothing without an X11 display, a manager that says it can answer, or an answer within `patience`.
std::optional<Decorations> AskFrameExtents(SDL_Window* window, std::chrono::milliseconds patience);

}  // namespace kivo
