// Where the game's first window goes when the player chose no size: the phone's shape at its own size, or smaller
// where the desktop is, so that the whole window with its title bar lies on the screen.
#pragma once

#include "core/math.h"

namespace kivo {

struct ScreenArea {
  Vec2i position;
  Vec2i size;

  bool operator==(const ScreenArea&) const = default;
};

// What the window manager draws around a window's inside: its title bar and edges.
struct Decorations {
  int top = 0, left = 0, bottom = 0, right = 0;

  Vec2i Edges() const { return {left + right, top + bottom}; }
  bool operator==(const Decorations&) const = default;
};

// Where on the display a window may go: the part of `usable` that lies on `display`, or the whole display where that
// part cannot hold `needed`, as when the desktop reports an empty usable area or one on another screen.
ScreenArea RoomOnDisplay(const ScreenArea& usable, const ScreenArea& display, Vec2i needed);

// The window's inside: `largest`, or the largest of its shape that fits `room` with the decorations, centred in it
// with them. Never smaller than `smallest`, and where even that does not fit, its title bar is at the top of `room`.
ScreenArea FirstPlace(const ScreenArea& room, const Decorations& decorations, Vec2i largest, Vec2i smallest);

}  // namespace kivo
