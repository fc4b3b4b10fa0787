/*
 * Works out the first window's place by rectangle arithmetic: the area to use, then the scaled
 * size centred in it.
 */
#include "engine/sdl/first_place.h"

namespace kivo {

ScreenArea RoomOnDisplay(const ScreenArea& usable, const ScreenArea& display, Vec2i needed) {
  const Vec2i corner = glm::max(usable.position, display.position);
  const Vec2i size = glm::min(usable.position + usable.size, display.position + display.size) - corner;
  // Areas that do not overlap give a negative size and end here too.
  if (size.x < needed.x || size.y < needed.y) return display;
  return {corner, size};
}

ScreenArea FirstPlace(const ScreenArea& room, const Decorations& decorations, Vec2i largest, Vec2i smallest) {
  const Vec2i edges = decorations.Edges();
  const Vec2 fits = glm::max(Vec2(room.size - edges), Vec2(0));
  // For a largest size of 400x800 in a room of 1000x630 at (0, 0) with a top edge of 30, 600 / 800
  // gives 0.75: 300x600 at (350, 30).
  const float scale = std::min({1.f, fits.x / static_cast<float>(largest.x), fits.y / static_cast<float>(largest.y)});
  const Vec2i size = glm::max(Vec2i(FloorToInt(largest.x * scale), FloorToInt(largest.y * scale)), smallest);
  Vec2i corner = room.position + (room.size - size - edges) / 2;
  corner.y = std::max(corner.y, room.position.y);
  return {corner + Vec2i(decorations.left, decorations.top), size};
}

}  // namespace kivo
