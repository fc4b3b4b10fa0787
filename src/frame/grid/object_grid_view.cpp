#include "frame/grid/object_grid_view.h"

#include "frame/grid/hexagonal_grid_helper.h"

namespace kivo {
namespace {

constexpr float kSqrt3 = 1.7320508f;

}  // namespace

// Where the strip of centres begins that put an object of this size into cell (0, 0).
Vec2 TopDownGridView::LowerCorner(Vec2i size) const {
  return Vec2(origin_.x, -origin_.y) + (Vec2(size - 1) * Pitch() - GetBoardSize()) / 2.0f;
}

Vec2i TopDownGridView::GetGridPosition(Vec2 worldPosition, Vec2i size) const {
  return glm::floor((worldPosition - LowerCorner(size)) / Pitch());
}

Vec2 TopDownGridView::GetWorldPosition(Vec2 gridPosition, Vec2i size) const {
  return LowerCorner(size) + gridPosition * Pitch() + tileSize_ / 2.0f;
}

// A shape stands at its cell, turned by 60 degrees about it; its centre therefore lies at the same axial offset
// from its cell wherever the cell is.
Vec2 HexagonalGridView::CentreOffset(Vec2i size) {
  return HexagonalGridHelper::Rotate60Axial(Vec2(size - 1) / 2.0f, {});
}

// The hexagon nearest to the point, less the shape's offset: the inverse of GetWorldPosition for every size.
Vec2i HexagonalGridView::GetGridPosition(Vec2 worldPosition, Vec2i size) const {
  const Vec2 offset = worldPosition - origin_;
  const Vec2 axial(0.6666667f * offset.x, -0.33333334f * offset.x + 0.57735026f * offset.y);
  return HexagonalGridHelper::HexRound(axial / tileSize_ - CentreOffset(size));
}

Vec2 HexagonalGridView::GetWorldPosition(Vec2 gridPosition, Vec2i size) const {
  const Vec2 axial = gridPosition + CentreOffset(size);
  return origin_ + tileSize_ * Vec2(1.5f * axial.x, kSqrt3 / 2 * axial.x + kSqrt3 * axial.y);
}

}  // namespace kivo
