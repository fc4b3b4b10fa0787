/*
 * Does hexagon arithmetic on axial coordinates by way of cube coordinates, whose three parts sum
 * to zero; rounding has to restore that sum, and distance relies on it.
 */
#include "frame/grid/hexagonal_grid_helper.h"

#include <algorithm>
#include <cmath>

namespace kivo::HexagonalGridHelper {

std::array<Vec2i, 6> AxialNeighbours() { return {{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}}; }

Vec3 AxialToCube(Vec2 axial) { return {axial.x, -axial.x - axial.y, axial.y}; }

Vec2 CubeToAxial(Vec3 cube) { return {cube.x, cube.z}; }

Vec3 CubeRound(Vec3 cube) {
  Vec3 rounded(std::nearbyint(cube.x), std::nearbyint(cube.y), std::nearbyint(cube.z));
  // The axis that moved furthest is the least trustworthy: the other two decide it.
  const Vec3 moved = glm::abs(rounded - cube);
  // (0.45, -0.8, 0.35) rounds to (0, -1, 0), which sums to -1. x moved furthest, so it becomes 1
  // and the sum is zero again.
  if (moved.x > moved.y && moved.x > moved.z) {
    rounded.x = -rounded.y - rounded.z;
  } else if (moved.y > moved.z) {
    rounded.y = -rounded.x - rounded.z;
  } else {
    rounded.z = -rounded.x - rounded.y;
  }
  return rounded;
}

Vec2 HexRound(Vec2 axial) { return CubeToAxial(CubeRound(AxialToCube(axial))); }

float CubeDistance(Vec3 a, Vec3 b) {
  const Vec3 apart = glm::abs(a - b);
  // Each step changes two parts by one, hence the half.
  return (apart.x + apart.y + apart.z) / 2;
}

float AxialDistance(Vec2 a, Vec2 b) { return CubeDistance(AxialToCube(a), AxialToCube(b)); }

bool IsAxialNeighbour(Vec2i a, Vec2i b) { return std::ranges::count(AxialNeighbours(), b - a) > 0; }

Vec2 Rotate60Axial(Vec2 position, Vec2 center) {
  const Vec3 offset = AxialToCube(position) - AxialToCube(center);
  // Around (0, 0) this takes (1, 0) to (1, -1), the next entry of AxialNeighbours.
  return {center.x - offset.y, center.y - offset.x};
}

}  // namespace kivo::HexagonalGridHelper
