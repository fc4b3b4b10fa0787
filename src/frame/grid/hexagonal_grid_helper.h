// Hexagon arithmetic. A pair is axial (q, r); a triple is cube (x, y, z) with x + y + z = 0.
#pragma once

#include <array>

#include "core/math.h"

namespace kivo::HexagonalGridHelper {

std::array<Vec2i, 6> AxialNeighbours();

Vec3 AxialToCube(Vec2 axial);
Vec2 CubeToAxial(Vec3 cube);

// The nearest hexagon. Halves round to the even neighbour.
Vec3 CubeRound(Vec3 cube);
Vec2 HexRound(Vec2 axial);

float CubeDistance(Vec3 a, Vec3 b);
float AxialDistance(Vec2 a, Vec2 b);
bool IsAxialNeighbour(Vec2i a, Vec2i b);

Vec2 Rotate60Axial(Vec2 position, Vec2 center);

}  // namespace kivo::HexagonalGridHelper
