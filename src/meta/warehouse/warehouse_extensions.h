// The barn of the current world: how many of each plant and product the player holds.
// An item's entry stays once it is made, also at 0.
#pragma once

#include <string>

namespace kivo::WarehouseExtensions {

void AddToWarehouse(const std::string& id, int amount);

// Takes nothing when there are fewer than `amount`.
void SpendFromWarehouse(const std::string& id, int amount);

// False for an item that was never added, even for an amount of 0.
bool HasInWarehouse(const std::string& id, int amount);

// 0 for an item that was never added.
int CountInWarehouse(const std::string& id);

}  // namespace kivo::WarehouseExtensions
