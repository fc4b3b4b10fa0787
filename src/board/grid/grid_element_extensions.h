// Things that cover a rectangle of cells on one layer of a square grid. A position is a footprint's lower left cell.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/math.h"
#include "entities/fwd.h"

namespace kivo {

struct GridElementPositionComponent;

namespace GridElementExtensions {
using Cells = std::span<const Vec2i>;

inline constexpr std::array<Vec2i, 8> Neighbours{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
inline constexpr std::array<Vec2i, 4> DiagonalNeighbours{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
inline constexpr std::array<Vec2i, 4> NeighboursWithoutDiagonal{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

// ---- Elements. Covering a cell that is taken on that layer throws.
void AddGridElement(GameEntity& element, int gridId, int layer, Vec2i position, Vec2i size);
void AddGridElementPosition(GameEntity& element, int layer, Vec2i position);
void ReplaceGridElementPosition(GameEntity& element, int layer, Vec2i position);
void ReplaceGridElementPosition(GameEntity& element, Vec2i position);  // on the same layer
Vec2i GetGridElementSize(GameEntity& element);                         // one cell unless it has a size
int GetGridLayer(const GridElementPositionComponent& place);
Vec2i GetGridPosition(const GridElementPositionComponent& place);

// ---- Geometry
std::vector<Vec2i> GetGridPositions(Vec2i position, Vec2i objSize);  // row by row
Vec2i ClampGridPosition(Vec2i position, Vec2i objSize, Vec2i gridSize);
std::vector<Vec2i> GetAdjacentPositions(Vec2i gridSize, Vec2i cell, bool diagonal);  // column by column
bool IsInBounds(Vec2i bounds, Vec2i cell);
bool IsNeighbour(Vec2i a, Vec2i b);

// ---- Room. A cell is free when it has ground (layer 0) and nothing on it (layer 1). The cells in `occupied` count as
// taken, and what stands on those in `empty` is overlooked.
bool IsAllGridCellsEmpty(GameContext& context, Cells cells, Cells occupied, Cells empty, int gridId);
std::optional<Vec2i> GetClosestEmptyGridCell(GameContext& context, int gridId, Vec2i position, Vec2i size,
                                             Cells occupied = {}, Cells empty = {});
}  // namespace GridElementExtensions

// An entity is blocked for as long as any of its blockers remains.
namespace BlockedExtensions {
void Block(GameEntity& entity, const std::string& blocker);
void Unblock(GameEntity& entity, const std::string& blocker);
}  // namespace BlockedExtensions

}  // namespace kivo
