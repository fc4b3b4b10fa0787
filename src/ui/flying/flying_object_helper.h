// Launches the game's usual flying objects: picks the template and the target, and hands the records to the module.
#pragma once

#include <string>

#include "ui/flying/reward_data.h"

namespace kivo {

class FlyingObjectModule;

namespace FlyingObjectHelper {

FlyingObjectModule& Module();

// For a record of your own making: Module().CreateFlyingObject, without including the module.
void Launch(FlyingRecord data, bool createPaused = false);

// Where an interface object, or the pointer, is on the screen.
Vec2 ViewportPointOf(const Object& interfaceObject);
Vec2 PointerViewportPoint();

// Up to `maxCoins` coins that share `amount` evenly, bound for the currency's target. The module is not told of them.
std::vector<std::shared_ptr<CurrencyFlyingObjectData>> MakeCoins(const std::string& currency, float amount,
                                                                 int maxCoins);

// These fly at once, from a viewport point.
void CreateCurrencyFlyingObjects(Vec2 startViewportPosition, const std::string& currency, float amount,
                                 const std::string& layer = FlyingLayers::kDefault, float scale = 1);
void CreateBirdFlyingObjects(Vec2 pos, const std::string& bird, const std::string& layer = FlyingLayers::kDefault);
void CreatePlantFlyingObject(Vec2 pos, const std::string& plant, int amount,
                             const std::string& layer = FlyingLayers::kDefault);
void CreateFlyingText(Vec2 pos, const std::string& text, const std::string& assetPath = FlyingAssets::kText);

// These replace a reward's flying objects. Plants and products are always made paused.
void CreateFlyingObjects(const RewardDataMap& rewards, bool createPaused);
void CreateFlyingObject(const std::string& key, RewardData& reward, bool createPaused);
inline void CreateFlyingObject(const RewardEntry& entry, bool createPaused) {
  CreateFlyingObject(entry.first, *entry.second, createPaused);
}

}  // namespace FlyingObjectHelper
}  // namespace kivo
