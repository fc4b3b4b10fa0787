// Turns SDL's mouse, touch and keyboard events into the engine's input.
#pragma once

#include "core/math.h"

union SDL_Event;

namespace kivo {

// Where the game's screen lies in the window.
struct Letterbox {
  // The screen is as large as the window, but never wider than 3:4.
  static Letterbox For(Vec2i windowPoints, Vec2i windowPixels);

  Vec2 FromWindowFraction(Vec2 fraction) const;  // from the window's top left to screen pixels
  Vec2 FromWindowPoint(int x, int y) const { return FromWindowFraction(Vec2(x, y) / points); }

  Vec2 points;
  Vec2 pixels;
  Vec2i screenSize;
  int left = 0;
};

void FeedInput(const SDL_Event& event, const Letterbox& letterbox);

}  // namespace kivo
