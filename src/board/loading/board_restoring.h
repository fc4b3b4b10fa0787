// Makes the entities of a saved board. Whatever no longer fits the board or the configuration is marked destroyed.
#pragma once

namespace kivo {

struct BoardSaveData;

namespace BoardRestoring {

void RestoreSession(const BoardSaveData& record);
void RestorePlants(const BoardSaveData& record);
void RestoreCollectables(const BoardSaveData& record);
int RestoreOrders(const BoardSaveData& record);  // how many were kept

}  // namespace BoardRestoring
}  // namespace kivo
