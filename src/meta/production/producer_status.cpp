/*
 * Turns a producer's record into plain values that views can show and commands can check.
 * ProducerStatus::Of combines the producer's components, its configuration, the player's level and
 * the gold at hand, while RunningCraft::Of condenses the craft queue into its head and the time
 * behind it. Both return snapshots that do not follow later changes, so callers take a new one
 * before they act on it.
 */
#include "meta/production/producer_status.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/util/time_helper.h"
#include "meta/currency/currency_extensions.h"
#include "services/game/number_extensions.h"

namespace kivo {

ProducerStatus ProducerStatus::Of(MetaEntity& producer) {
  const auto& config = ConfigManager::GetConfig(producer.uniqueId().id)->producerConfig();
  const int playerLevel = MetaCtx().playerLevel().currentLevel;
  ProducerStatus s;
  s.level = producer.level().value;
  s.unlockLevel = At(config.unlockLevelGates, 0, "unlockLevelGates");
  s.isLocked = playerLevel < s.unlockLevel;
  s.isBuilding = producer.hasBuild();
  s.isEstablished = producer.isEstablished();
  s.isReadyToBuild = !s.isLocked && !s.isBuilding && !s.isEstablished;
  s.isProducing = !producer.produce().products.empty();
  s.hasReadyProduct = !producer.readyProducts().products.empty();
  // Entry 0 is the price of building, and entry n that of the upgrade from level n. With costs of
  // 100, 250 and 600, building costs 100, the step from level 1 costs 250, and level 3 has no
  // further upgrade.
  s.buildPrice = At(config.upgradeCosts, 0, "upgradeCosts");
  s.canAffordBuild = CurrencyExtensions::CanAfford(Constants::Currency::GOLD, s.buildPrice);

  // At the highest level the index would run past the gates, so it stays on the last one: with
  // three gates, level 3 reads gate 2.
  s.upgradeUnlockLevel =
      config.unlockLevelGates[std::clamp<int>(s.level, 0, static_cast<int>(config.unlockLevelGates.size()) - 1)];
  s.isUpgradeAvailable = s.level < std::ssize(config.upgradeCosts);
  s.isUpgradeUnlocked = s.isUpgradeAvailable && playerLevel >= s.upgradeUnlockLevel;
  // There is no cost entry for this level, so the price stays 0 and canAffordUpgrade stays false.
  if (!s.isUpgradeAvailable) return s;
  s.upgradePrice = At(config.upgradeCosts, s.level, "upgradeCosts");
  s.canAffordUpgrade = CurrencyExtensions::CanAfford(Constants::Currency::GOLD, s.upgradePrice);
  return s;
}

RunningCraft RunningCraft::Of(MetaEntity& producer) {
  RunningCraft craft;
  for (const ProduceData& item : producer.produce().products) {
    const float craftTime = ConfigManager::GetConfig(item.productId)->productConfig().craftTime;
    // Only the first item carries progress; the others add their full craft time. For crafts of
    // 30, 60 and 45 seconds with the first at 10, Remaining gives 20 and waiting is 105.
    if (craft.productId.empty())
      craft = {item.productId, item.timer, craftTime, 0};
    else
      craft.waiting += craftTime;
  }
  return craft;
}

std::string ProductionText::Price(double price) { return price == 0 ? "Free" : NumberExtensions::FormatString(price); }
std::string ProductionText::Duration(float seconds) { return TimeHelper::FormatTimeChars(seconds, true, 2); }

}  // namespace kivo
