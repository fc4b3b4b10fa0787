// The board: the rectangle on which plants grow and pick-ups lie. Its `size` is half its width and height.
#pragma once

#include <string>

#include "core/math.h"
#include "ecs/group.h"
#include "entities/fwd.h"

namespace kivo {

struct BoardLevelData;

// The current world's board, level by level. A level beyond either end of the table has the nearest row.
namespace BoardHelper {
ConfigEntity& GetCurrentBoardConfig();
const BoardLevelData& GetBoardLevelData(int currentLevel);
const BoardLevelData& GetCurrentBoardLevel();
float GetCameraSize(int currentLevel);
int GetDecreaseSpawnUnlockLevel();

// Each makes a pick-up that hops to a place inside the board: nearby, or with `isWakeUp` anywhere.
void GenerateButterfly(Vec3 startPos, bool isWakeUp = false);
void GenerateProduct(Vec3 startPos, bool isWakeUp = false);  // nothing while the player can make no product
void GenerateWorldCurrency(const std::string& currencyId, int amount, Vec3 startPos, bool isWakeUp = false);
}  // namespace BoardHelper

// These need a loaded board.
namespace BoardGameContextExtensions {
Group<GameEntity> BoardPlants();  // with those harvested in this frame
bool IsBoardFull();
Rect BoardRect();
bool IsInBoard(Vec2 pos);  // strictly inside

Vec2 GetRandomBoardPosition();
Vec2 GetRandomBoardPositionForBirdSpawn();  // from where a seed falls onto the board
Vec2 GetOppositeBoardPosition(GameEntity& entity);
}  // namespace BoardGameContextExtensions

}  // namespace kivo
