// What a producer can do at this moment, worked out from its record, its configuration and the player's purse.
#pragma once

#include <string>

#include "entities/fwd.h"

namespace kivo {

struct ProducerStatus {
  static ProducerStatus Of(MetaEntity& producer);

  int level = 0;
  int unlockLevel = 0;
  int upgradeUnlockLevel = 0;
  double buildPrice = 0;
  double upgradePrice = 0;
  bool isLocked = false;
  bool isReadyToBuild = false;
  bool isBuilding = false;
  bool isEstablished = false;
  bool isProducing = false;
  bool hasReadyProduct = false;
  bool isUpgradeAvailable = false;
  bool isUpgradeUnlocked = false;
  bool canAffordBuild = false;
  bool canAffordUpgrade = false;
};

// The head of a producer's queue. All zero when the queue is empty.
struct RunningCraft {
  static RunningCraft Of(MetaEntity& producer);
  float Remaining() const { return duration > time ? duration - time : 0; }

  std::string productId;
  float time = 0;
  float duration = 0;
  float waiting = 0;  // the seconds of the crafts behind it
};

namespace ProductionText {

std::string Price(double price);
std::string Duration(float seconds);

}  // namespace ProductionText
}  // namespace kivo
