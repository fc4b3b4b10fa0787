/*
 * Looks up the current world's board settings by level and answers questions about the board's
 * area and plants. The rectangle is worked out on each call from the board entity's position and
 * half size, so the position helpers follow a board that changes.
 */
#include "board/field/board_extensions.h"

#include "engine/object/random.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/worlds/world_extensions.h"

namespace kivo {

namespace BoardHelper {

ConfigEntity& GetCurrentBoardConfig() {
  return *ConfigManager::GetConfig(WorldHelper::GetCurrentWorldConfigEntity().worldConfig().boardId);
}

const BoardLevelData& GetBoardLevelData(int currentLevel) {
  const std::vector<BoardLevelData>& levels = GetCurrentBoardConfig().boardConfig().levels;
  // Levels count from 1 and rows from 0. With 5 rows, level 0 reads row 0 and level 9 reads row 4;
  // an empty table gives index -1, which is left to At.
  return At(levels, std::min<int64_t>(std::max(currentLevel, 1), std::ssize(levels)) - 1, "The board's levels");
}

const BoardLevelData& GetCurrentBoardLevel() { return GetBoardLevelData(MetaCtx().playerLevel().currentLevel); }
float GetCameraSize(int currentLevel) { return GetBoardLevelData(currentLevel).cameraSize; }
int GetDecreaseSpawnUnlockLevel() {
  // Outside the default world, level 1 means unlocked from the start.
  return WorldHelper::IsDefaultWorld() ? ConfigCtx().plantSpawnConfig().decreasedSpawnUnlockLevel : 1;
}

}  // namespace BoardHelper

namespace BoardGameContextExtensions {
namespace {

Vec2 RandomPointIn(const Rect& rect) {
  return {EngineRandom().Range(rect.min.x, rect.max.x), EngineRandom().Range(rect.min.y, rect.max.y)};
}

}  // namespace

GameGroup BoardPlants() {
  return GameCtx().GetGroup(
      GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::BoardObject).NoneOf(GameMatcher::Order));
}
bool IsBoardFull() { return BoardPlants().Count() >= GameCtx().boardLimit().amount; }
Rect BoardRect() { return Rect::Around(GameCtx().boardEntity()->position().value, GameCtx().board().size * 2.f); }

bool IsInBoard(Vec2 pos) {
  const Rect board = BoardRect();
  return pos.x > board.min.x && pos.x < board.max.x && pos.y > board.min.y && pos.y < board.max.y;
}

Vec2 GetRandomBoardPosition() { return RandomPointIn(BoardRect()); }

Vec2 GetRandomBoardPositionForBirdSpawn() {
  constexpr float kSideMargin = 0.5f;
  const Rect board = BoardRect();
  // Both sides are drawn in by half a unit, but only the lower edge is raised by the configured
  // offset.
  return RandomPointIn(
      {board.min + Vec2(kSideMargin, ConfigCtx().birdsConfig().spawnOffset), board.max - Vec2(kSideMargin, 0)});
}

Vec2 GetOppositeBoardPosition(GameEntity& entity) {
  constexpr float kGap = 0.25f;
  const Vec2 side = glm::sign(Vec2(entity.position().value));
  // On an axis there is no opposite side, so any place on the board will do.
  if (side.x == 0 || side.y == 0) return GetRandomBoardPosition();
  // For side (1, -1) the result lies left of and above the centre, at least 0.25 away on each axis
  // and at most the half size.
  return BoardRect().Center() - side * RandomPointIn({Vec2(kGap), GameCtx().board().size});
}

}  // namespace BoardGameContextExtensions
}  // namespace kivo
