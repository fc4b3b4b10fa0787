/*
 * Places elements on a grid, finds free room for them, and keeps the list of blockers on an
 * entity. An element's position holds its cell in x and y and its layer in z. A cell is free when
 * it has ground and no object, adjusted by two lists from the caller. GetClosestEmptyGridCell
 * applies that test to one candidate after another, using the clamping and adjacency helpers to
 * choose them.
 */
#include "board/grid/grid_element_extensions.h"

#include <algorithm>

#include "entities/contexts.h"

namespace kivo {
namespace {

constexpr int kGroundLayer = 0;
constexpr int kObjectLayer = 1;

bool Lists(const auto& list, const auto& item) { return std::ranges::find(list, item) != list.end(); }

}  // namespace

namespace GridElementExtensions {

void AddGridElement(GameEntity& element, int gridId, int layer, Vec2i position, Vec2i size) {
  element.AddGridElementSize(size);  // first, since the index reads it as the element enters
  element.AddGridElementDefinition(gridId);
  AddGridElementPosition(element, layer, position);
}

void AddGridElementPosition(GameEntity& element, int layer, Vec2i position) {
  element.AddGridElementPosition(Vec3i(position, layer));
}

void ReplaceGridElementPosition(GameEntity& element, int layer, Vec2i position) {
  element.ReplaceGridElementPosition(Vec3i(position, layer));
}

void ReplaceGridElementPosition(GameEntity& element, Vec2i position) {
  // Moves the element within its layer, which is read from the old position before that is
  // replaced.
  ReplaceGridElementPosition(element, GetGridLayer(element.gridElementPosition()), position);
}

Vec2i GetGridElementSize(GameEntity& element) {
  // An element without a size counts as a single cell.
  return element.hasGridElementSize() ? element.gridElementSize().size : Vec2i(1);
}

int GetGridLayer(const GridElementPositionComponent& place) { return place.position.z; }
Vec2i GetGridPosition(const GridElementPositionComponent& place) { return place.position; }

// The position is the corner with the lowest x and y: (2, 1) with size (2, 1) covers (2, 1) and
// (3, 1).
std::vector<Vec2i> GetGridPositions(Vec2i position, Vec2i objSize) {
  std::vector<Vec2i> cells;
  for (int y = 0; y < objSize.y; ++y) {
    for (int x = 0; x < objSize.x; ++x) cells.push_back(position + Vec2i(x, y));
  }
  return cells;
}

Vec2i ClampGridPosition(Vec2i position, Vec2i objSize, Vec2i gridSize) {
  // On a grid 5 wide, an object 2 wide at 4 hangs over by 1 and moves to 3, and one at -1 moves to
  // 0. This holds for objects no larger than the grid.
  const Vec2i overhang = glm::max(position + objSize - gridSize, 0);
  return glm::max(position, 0) - overhang;
}

std::vector<Vec2i> GetAdjacentPositions(Vec2i gridSize, Vec2i cell, bool diagonal) {
  std::vector<Vec2i> cells;
  // The fixed order of the steps decides which of several equally near cells the search tries
  // first.
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      const Vec2i step(x, y);
      const bool adjacent = diagonal ? Lists(Neighbours, step) : Lists(NeighboursWithoutDiagonal, step);
      if (adjacent && IsInBounds(gridSize, cell + step)) cells.push_back(cell + step);
    }
  }
  return cells;
}

bool IsInBounds(Vec2i bounds, Vec2i cell) {
  return cell.x >= 0 && cell.y >= 0 && cell.x < bounds.x && cell.y < bounds.y;
}
bool IsNeighbour(Vec2i a, Vec2i b) { return Lists(Neighbours, b - a); }

bool IsAllGridCellsEmpty(GameContext& context, Cells cells, Cells occupied, Cells empty, int gridId) {
  return std::ranges::all_of(cells, [&](Vec2i cell) {
    // Ground is required, so cells without any are refused. `occupied` is checked before `empty`,
    // so a cell in both lists counts as taken.
    if (!ContextsExtensions::GetEntityAtGridCell(context, gridId, kGroundLayer, cell) || Lists(occupied, cell))
      return false;
    // `empty` lets a cell pass although an object stands there, for instance one about to leave.
    return !ContextsExtensions::GetEntityAtGridCell(context, gridId, kObjectLayer, cell) || Lists(empty, cell);
  });
}

// Nearness is counted in steps between neighbouring cells, diagonals included. The result is empty
// once every cell that can be reached has been tried. The grid has to exist, since its size is
// read unchecked.
std::optional<Vec2i> GetClosestEmptyGridCell(GameContext& context, int gridId, Vec2i position, Vec2i size,
                                             Cells occupied, Cells empty) {
  const Vec2i gridSize = context.GetEntityWithGrid(gridId)->grid().size;
  // Breadth first. Candidates stay in the queue once tried, so it also tells which cells have been seen.
  std::vector<Vec2i> queue{ClampGridPosition(position, size, gridSize)};
  for (size_t next = 0; next < queue.size(); ++next) {
    // Copied, because adding neighbours can move the queue's storage and leave a reference
    // dangling; the loop goes by index for the same reason.
    const Vec2i candidate = queue[next];
    if (IsAllGridCellsEmpty(context, GetGridPositions(candidate, size), occupied, empty, gridId)) return candidate;
    for (const Vec2i& neighbour : GetAdjacentPositions(gridSize, candidate, true)) {
      if (!Lists(queue, neighbour)) queue.push_back(neighbour);
    }
  }
  return std::nullopt;
}

}  // namespace GridElementExtensions

void BlockedExtensions::Block(GameEntity& entity, const std::string& blocker) {
  if (!entity.hasBlocked()) {
    entity.AddBlocked({blocker});
  } else if (!Lists(entity.blocked().blockers, blocker)) {
    // Each blocker is listed once, so blocking twice under one name is undone by a single Unblock.
    entity.blocked().blockers.push_back(blocker);
  }
}

void BlockedExtensions::Unblock(GameEntity& entity, const std::string& blocker) {
  if (!entity.hasBlocked()) return;
  std::erase(entity.blocked().blockers, blocker);
  // The component goes with its last blocker, so hasBlocked alone tells whether anything still
  // blocks. With two blockers, lifting one leaves the entity blocked.
  if (entity.blocked().blockers.empty()) entity.RemoveBlocked();
}

}  // namespace kivo
