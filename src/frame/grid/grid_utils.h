// Bounds, clamping and neighbourhoods of rectangular grids.
#pragma once

#include <vector>

#include "core/math.h"

namespace kivo::GridUtils {

bool IsInBounds(Vec2i bounds, Vec2i vector);

// Moves an object inside the grid. One that is larger than the grid overhangs its lower edges.
Vec2i ClampGridPosition(Vec2i position, Vec2i objSize, Vec2i gridSize);

// The cells around `cell` that lie inside the grid, column by column.
std::vector<Vec2i> GetAdjacentPositions(Vec2i gridSize, Vec2i cell, bool diagonal);

}  // namespace kivo::GridUtils
