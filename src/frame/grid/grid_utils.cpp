/*
 * Tests, clamps and lists cells, with 0 as the first index and the size as the exclusive end on
 * both axes.
 */
#include "frame/grid/grid_utils.h"

namespace kivo::GridUtils {

bool IsInBounds(Vec2i bounds, Vec2i vector) {
  return vector.x >= 0 && vector.x < bounds.x && vector.y >= 0 && vector.y < bounds.y;
}

Vec2i ClampGridPosition(Vec2i position, Vec2i objSize, Vec2i gridSize) {
  // At x = 9 with size 2 in a grid of 10 the overhang is 1, so x becomes 8.
  const Vec2i overhang = glm::max(position + objSize - gridSize, 0);
  return glm::max(position, 0) - overhang;
}

std::vector<Vec2i> GetAdjacentPositions(Vec2i gridSize, Vec2i cell, bool diagonal) {
  std::vector<Vec2i> adjacent;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      // Without diagonals exactly one offset must be zero, which leaves four cells and drops the
      // centre.
      const bool wanted = diagonal ? (x != 0 || y != 0) : (x == 0) != (y == 0);
      const Vec2i position = cell + Vec2i(x, y);
      if (wanted && IsInBounds(gridSize, position)) adjacent.push_back(position);
    }
  }
  return adjacent;
}

}  // namespace kivo::GridUtils
