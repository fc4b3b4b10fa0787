// The console's reports on how the game has been played.
#pragma once

namespace kivo::PlayStatistics {

void PrintStats();  // level by level
void PrintSessionInfo();
void PrintLifetimeStats();

// Writes the level table as a CSV file into the player's folder, and hands it to the share sheet.
void ExportStats();

}  // namespace kivo::PlayStatistics
