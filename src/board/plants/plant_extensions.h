// The rules of plants: which one to sow, what it yields, and what raising it costs.
#pragma once

#include <string>

#include "core/math.h"
#include "entities/fwd.h"

namespace kivo::PlantExtensions {

// ---- Sowing

// A seedling on the board, golden by the board's chance or the lucky-seed booster.
GameEntity& CreatePlant(const std::string& id, Vec2 position);

std::string GetRandomPlant();        // an unlocked one, by spawn chance
std::string GetOrderFocusedPlant();  // one that the open orders are short of, else any
float GetOrderFocusChance();         // the plot's, and more while the lucky-seed booster runs
float GetSpawnInterval();
bool IsLuckySeedActive();

// Recounts the supply that the orders can expect: what is in the barn and what grows on the board.
void SyncPlants();

// ---- Levels

int GetHarvestAmount(MetaEntity& plant);
double GetPlantUpgradePrice(const std::string& id);
bool IsMaxedOut(const std::string& id);
bool IsPlotMaxedOut(const std::string& id);

bool CanUpgrade(const std::string& id);  // unlocked, below both limits, and affordable
bool CanUpgradeAny();
bool TryUpgrade(const std::string& id);  // pays and reports

}  // namespace kivo::PlantExtensions
