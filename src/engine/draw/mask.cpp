/*
 * Narrows the inherited clip to the pixels under its rectangle, so nested masks leave what they
 * have in common.
 */
#include "engine/draw/mask.h"

#include "engine/draw/draw_queue.h"
#include "engine/draw/painter.h"
#include "engine/object/rect_transform.h"

namespace kivo {

void Mask::Enclose(DrawScope& scope, DrawQueue&) const {
  const Rect cut = scope.worldToPixels.Bounds(Owner().Rectangle().WorldRect()).Intersection(ToRect(scope.clip));
  const Vec2 corner = glm::round(cut.min);
  // Rounds the edges and not the size: 10.4 to 20.6 becomes 10 to 21. Rectangles that do not meet
  // give a size of zero.
  const Vec2 size = glm::max(glm::round(cut.max) - corner, Vec2(0));
  scope.clip = {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
}

}  // namespace kivo
