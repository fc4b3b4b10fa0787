#include "engine/sdl/first_place.h"

namespace kivo {

ScreenArea FirstPlace(const ScreenArea& usable, const Decorations& decorations, Vec2i largest, Vec2i smallest) {
  const Vec2i edges(decorations.left + decorations.right, decorations.top + decorations.bottom);
  const Vec2 room = glm::max(Vec2(usable.size - edges), Vec2(0));
  const float scale = std::min({1.f, room.x / static_cast<float>(largest.x), room.y / static_cast<float>(largest.y)});
  const Vec2i size = glm::max(Vec2i(FloorToInt(largest.x * scale), FloorToInt(largest.y * scale)), smallest);
  const Vec2i corner = usable.position + (usable.size - size - edges) / 2;
  return {corner + Vec2i(decorations.left, decorations.top), size};
}

}  // namespace kivo
