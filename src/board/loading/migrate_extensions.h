// Brings records that older versions wrote up to date. One whose version cannot be read is taken as it is.
#pragma once

namespace kivo {

struct BoardSaveData;
struct MetaSaveData;
struct WorldSaveData;

namespace MigrateExtensions {

// Before 0.14.0 there was one world, kept in the meta record. Call this after the meta entities have been restored.
void MigrateToV14(const MetaSaveData& record);

// Changes the record in memory, before it is applied.
void MigrateBeforeWorldInit(WorldSaveData& record);

// On every load: over the next frames, birds that have the pieces for it go up by themselves.
void MigrateBoard(const BoardSaveData& record);

}  // namespace MigrateExtensions
}  // namespace kivo
