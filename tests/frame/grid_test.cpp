/*
 * Covers the grid that stores objects by layer and cell, the views that turn cells into world
 * positions and back, and the helpers for hexagons and neighbours. Views are mostly checked by a
 * round trip: a cell's world position, often moved a little, must lead back to the same cell. The
 * cells tried include negative ones, as the views don't limit positions to the grid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/grid/hexagonal_grid_helper.h"
#include "frame/grid/object_grid.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;

TEST(ObjectGrid, PlacesAllCellsOrNoneAndReportsEach) {
  ObjectGrid<const char*> grid(2, {4, 3}, nullptr);
  std::string heard;
  grid.AddAnyListener([&](int, Vec2i cell) { heard += fmt::format("any{}{} ", cell.x, cell.y); });
  // At cell (2, 2) this listener is heard before the one for any cell, hence "cell any22" in the
  // text below.
  const std::string id = grid.AddListener(1, {2, 2}, [&](int, Vec2i) { heard += "cell "; });

  EXPECT_TRUE(grid.TrySet(1, {1, 2}, {2, 1}, "barn"));
  EXPECT_FALSE(grid.TrySet(1, {0, 1}, {2, 2}, "overlaps"));
  EXPECT_FALSE(grid.TrySet(1, {3, 0}, {2, 1}, "overhangs"));
  EXPECT_FALSE(grid.TrySet(2, {0, 0}, {1, 1}, "no such layer"));
  // Three cells from x = 2 reach past the width of 4, so nothing is removed and nobody is told.
  EXPECT_EQ(grid.Remove(1, {2, 2}, {3, 1}), nullptr);
  EXPECT_EQ(heard, "any12 cell any22 ");
  EXPECT_TRUE(grid.IsEmpty(0, {0, 0}, {4, 3}));

  grid.RemoveListener(1, {2, 2}, id);
  heard.clear();
  grid.TrySet(1, {3, 2}, {1, 1}, "well");
  // The area covers one cell of the barn and the well. Just the cells asked for are cleared, so
  // the barn is still found at (1, 2), and the object returned is the last one met.
  EXPECT_STREQ(grid.Remove(1, {2, 2}, {2, 1}), "well");
  EXPECT_EQ(heard, "any32 any22 any32 ");
  EXPECT_STREQ(grid.Get(1, {1, 2}), "barn");
}

TEST(GridViews, MapCellsToTheWorldAndBack) {
  const TopDownGridView plain({0, 10}, {4, 4}, {1, 1}, {0, 0});
  EXPECT_EQ(plain.GetWorldPosition({0, 0}, {1, 1}), Vec2(-1.5f, -11.5f));
  // Cell (0, 0) spans x from -2 to -1 and y from -12 to -11. So -2.1 must round down to column -1,
  // and the lower edge -12 belongs to row 0.
  EXPECT_EQ(plain.GetGridPosition({-2.1f, -12}, {1, 1}), Vec2i(-1, 0));

  const TopDownGridView spaced({3, -2}, {5, 4}, {2, 1}, {0.5f, 0.25f});
  const HexagonalGridView hexagons({1, 0}, {5, 4}, 1, {});
  // Cells are axial: x is 1 + 1.5 * 2 = 4, and y is the square root of 3 times (-1 + 2 / 2), which
  // is 0.
  EXPECT_EQ(hexagons.GetWorldPosition({2, -1}, {1, 1}), Vec2(4, 0));
  for (const Vec2i& cell : ObjectGrid<int*>::GetGridPositions({-2, -2}, {6, 6})) {
    EXPECT_EQ(spaced.GetGridPosition(spaced.GetWorldPosition(cell, {2, 3}), {2, 3}), cell);
    EXPECT_EQ(hexagons.GetGridPosition(hexagons.GetWorldPosition(cell, {1, 1}) + 0.4f, {1, 1}), cell);
  }
}

class HexagonalGridViewTest : public EngineTest {};

// A shape of several hexagons is placed turned about its cell, and found again by any point near its centre.
TEST_F(HexagonalGridViewTest, ALargerShapeIsFoundByItsCentre) {
  const HexagonalGridView hexagons({1, 0}, {5, 4}, 2, {});
  // Three in a row from (0, 0) have their middle at (1, -1) once turned: 1.5 tile sizes right, half a hexagon down.
  const Vec2 middle = hexagons.GetWorldPosition({0, 0}, {3, 1});
  EXPECT_FLOAT_EQ(middle.x, 4);
  // A hexagon of size 2 is about 3.46 high, so half of it is the square root of 3.
  EXPECT_FLOAT_EQ(middle.y, -1.7320508f);
  for (const Vec2i& size : {Vec2i(2, 1), Vec2i(1, 2), Vec2i(2, 3), Vec2i(3, 3)}) {
    for (const Vec2i& cell : ObjectGrid<int*>::GetGridPositions({-2, -2}, {6, 6})) {
      SCOPED_TRACE(fmt::format("{}x{} at {}, {}", size.x, size.y, cell.x, cell.y));
      EXPECT_EQ(hexagons.GetGridPosition(hexagons.GetWorldPosition(cell, size) + Vec2(0.8f, -0.8f), size), cell);
    }
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST(GridGeometry, RoundsClampsAndFindsNeighbours) {
  // Both halves round to the even neighbour, and the three cube coordinates still add up to 0.
  EXPECT_EQ(HexagonalGridHelper::CubeRound({2.5f, -2.5f, 0}), Vec3(2, -2, 0));
  EXPECT_EQ(HexagonalGridHelper::AxialDistance({0, 0}, {2, -1}), 2);
  // The third axial coordinate is -2 here, so the distance is 2 although both steps are 1.
  EXPECT_FALSE(HexagonalGridHelper::IsAxialNeighbour({0, 0}, {1, 1}));
  // An area of 3 in a grid of 4 can start at 1 at the latest, so y goes from 2 to 1 and x from -1
  // to 0.
  EXPECT_EQ(GridUtils::ClampGridPosition({-1, 2}, {3, 3}, {4, 4}), Vec2i(0, 1));
  EXPECT_THAT(GridUtils::GetAdjacentPositions({4, 4}, {0, 0}, true),
              ElementsAre(Vec2i(0, 1), Vec2i(1, 0), Vec2i(1, 1)));
  EXPECT_THAT(GridUtils::GetAdjacentPositions({4, 4}, {3, 1}, false),
              ElementsAre(Vec2i(2, 1), Vec2i(3, 0), Vec2i(3, 2)));
}

}  // namespace
}  // namespace kivo
