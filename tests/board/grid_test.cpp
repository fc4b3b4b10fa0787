/*
 * Checks the grid helpers at three levels: arithmetic on positions, the search for free room among
 * entities, and the blockers on a single entity. The search works on what the game context holds,
 * so its test first lays out a grid, ground and a shed, and later moves the shed to see the answer
 * follow.
 */
#include <gmock/gmock.h>

#include "board/grid/grid_element_extensions.h"
#include "entities/contexts.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using namespace GridElementExtensions;
using SquareGridTest = EngineTest;

TEST_F(SquareGridTest, FootprintsAreClampedAndNeighboursStayInside) {
  // A footprint 3 wide on 10 columns can start at column 7 at most, as 7 + 3 = 10.
  EXPECT_EQ(ClampGridPosition({9, 0}, {3, 1}, {10, 10}), Vec2i(7, 0));
  EXPECT_EQ(ClampGridPosition({-2, -1}, {1, 1}, {10, 10}), Vec2i(0, 0));
  // The flag adds diagonals: the corner {0, 0} has three neighbours with them, the corner {4, 4}
  // two without.
  EXPECT_THAT(GetAdjacentPositions({5, 5}, {0, 0}, true), testing::ElementsAre(Vec2i(0, 1), Vec2i(1, 0), Vec2i(1, 1)));
  EXPECT_THAT(GetAdjacentPositions({5, 5}, {4, 4}, false), testing::ElementsAre(Vec2i(3, 4), Vec2i(4, 3)));
}

TEST_F(SquareGridTest, TheNearestRoomNeedsGroundAndNothingOnIt) {
  GameContext& game = GameCtx();
  game.CreateEntity().AddGrid(0, {5, 2}, nullptr);
  AddGridElement(game.CreateEntity(), 0, 0, {0, 0}, {4, 2});  // the last column has no ground
  GameEntity& shed = game.CreateEntity();
  AddGridElement(shed, 0, 1, {0, 0}, {2, 2});
  const std::vector<Vec2i> underShed = GetGridPositions({0, 0}, {2, 2});
  const std::vector<Vec2i> reserved{{3, 1}};

  // Ground covers columns 0 to 3 and the shed stands on 0 and 1, so only columns 2 and 3 have room
  // for a 2 by 2 footprint.
  EXPECT_EQ(GetClosestEmptyGridCell(game, 0, {0, 0}, {2, 2}), Vec2i(2, 0));
  EXPECT_EQ(GetClosestEmptyGridCell(game, 0, {9, 9}, {2, 2}), Vec2i(2, 0));
  // Cells passed as free again make the shed's own place count as empty.
  EXPECT_EQ(GetClosestEmptyGridCell(game, 0, {0, 0}, {2, 2}, {}, underShed), Vec2i(0, 0));
  // The reserved cell {3, 1} lies in the only room left, so nothing fits.
  EXPECT_EQ(GetClosestEmptyGridCell(game, 0, {0, 0}, {2, 2}, reserved), std::nullopt);

  ReplaceGridElementPosition(shed, {2, 0});
  EXPECT_EQ(GetClosestEmptyGridCell(game, 0, {2, 0}, {2, 2}), Vec2i(0, 0));
}

TEST_F(SquareGridTest, AnEntityIsBlockedUntilItsLastBlockerGoes) {
  GameEntity& entity = GameCtx().CreateEntity();
  // The second "rock" adds nothing to the list, so one Unblock is enough to remove it.
  for (const char* blocker : {"rock", "rock", "weed"}) BlockedExtensions::Block(entity, blocker);
  EXPECT_THAT(entity.blocked().blockers, testing::ElementsAre("rock", "weed"));
  BlockedExtensions::Unblock(entity, "rock");
  EXPECT_TRUE(entity.hasBlocked());
  BlockedExtensions::Unblock(entity, "weed");
  EXPECT_FALSE(entity.hasBlocked());
}

}  // namespace
}  // namespace kivo
