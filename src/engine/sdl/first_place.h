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

  bool operator==(const Decorations&) const = default;
};

// The window's inside: `largest`, or the largest of its shape that fits `usable` with the decorations, centred in it
// with them. Never smaller than `smallest`.
ScreenArea FirstPlace(const ScreenArea& usable, const Decorations& decorations, Vec2i largest, Vec2i smallest);

}  // namespace kivo
