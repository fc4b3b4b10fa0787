// What the window manager will draw around a window that is not shown yet. A manager may say so by itself only when
// the window is shown, and later still on a busy machine; asked beforehand, most tell at once. Another client may
// destroy the window meanwhile.
#pragma once

#include <chrono>
#include <optional>
#include <span>

#include "engine/sdl/first_place.h"

struct SDL_Window;

namespace kivo {

struct FrameAnswer {
  // Nothing without an X11 display, a manager that says it can answer, or an answer within `patience`, and nothing
  // where an error came of the question.
  std::optional<Decorations> frame;
  // Another client destroyed the window meanwhile, which is noted as OutsideEndings::NoteDestroyed does.
  bool windowGone = false;
};

// Each side held to the screen of `size`.
FrameAnswer AskFrameExtents(SDL_Window* window, std::chrono::milliseconds patience, Vec2i size);

// SDL_DestroyWindow. Where another client destroyed the window first, as noted, SDL waits for nothing that the display
// cannot send, and the error that comes of it is taken here, before SDL closes the display with Xlib's own handler
// back, which would end the process.
void DestroyWindow(SDL_Window* window);

// The frame as the manager's left, right, top and bottom: 32-bit counts, which Xlib hands out as longs, widened with
// the sign on 64-bit machines. A broken manager's may be of any size.
Decorations FrameOfExtents(std::span<const long, 4> sides, Vec2i size);

}  // namespace kivo
