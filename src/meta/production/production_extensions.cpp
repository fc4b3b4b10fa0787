/*
 * Answers questions about producers and products by reading the configuration, the warehouse and
 * the open orders afresh at each call, so an answer holds only until one of them changes.
 * RepairRestored and ResetProdData are the two that change producers. Lists that belong together,
 * such as ingredients and their amounts, are paired by position.
 */
#include "meta/production/production_extensions.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/save/saved_ids.h"
#include "meta/warehouse/warehouse_extensions.h"

namespace kivo::ProductionExtensions {

// If two producers list the product, the first in the group's order wins.
std::string GetProducerIdFromProduct(const std::string& productId) {
  for (ConfigEntity& producer : ConfigCtx().GetGroup(ConfigMatcher::ProducerConfig)) {
    if (std::ranges::count(producer.producerConfig().products, productId)) return producer.uniqueId().id;
  }
  return {};
}

int UsableSlots(MetaEntity& producer) {
  const auto& levels = ConfigManager::GetConfig(producer.uniqueId().id)->producerConfig().slotUnlockProducerLevels;
  int usable = 0;
  for (int slot = 0; const bool isBought : producer.purchasedSlots().list) {
    // The level test has to come first: it advances `slot`, and after a failed isBought it would
    // be skipped, pairing later slots with the wrong levels. With levels 1, 3, 5, all slots bought
    // and a producer at level 3, the result is 2.
    if (producer.level().value >= At(levels, slot++, "slotUnlockProducerLevels") && isBought) ++usable;
  }
  return usable;
}

// A product without ingredients gives true.
bool HasIngredients(const std::string& productId) {
  const auto& product = ConfigManager::GetConfig(productId)->productConfig();
  for (int i = 0; const std::string& ingredient : product.ingredients) {
    if (!WarehouseExtensions::HasInWarehouse(ingredient, At(product.ingredientAmounts, i++, "ingredientAmounts")))
      return false;
  }
  return true;
}

// Stock is not subtracted: orders for 2 and 3 give 5, whatever the barn holds.
int AmountOrdered(const std::string& productId) {
  int amount = 0;
  for (GameEntity& order : GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Order, GameMatcher::Product))) {
    if (const int* required = order.order().requirements.Find(productId)) amount += *required;
  }
  return amount;
}

void RepairRestored(MetaEntity& producer, std::string_view record) {
  const std::string what = fmt::format("a product of '{}'", producer.uniqueId().id);
  const auto isUnknown = [&](const auto& item) {
    return !SavedIds::Keep(item.productId, {ConfigComponentsLookup::ProductConfig}, record, what);
  };
  std::erase_if(producer.produce().products, isUnknown);
  std::erase_if(producer.readyProducts().products, isUnknown);

  std::vector<bool> slots = ConfigManager::GetConfig(producer.uniqueId().id)->producerConfig().initialPurchasedSlots;
  const std::vector<bool>& saved = producer.purchasedSlots().list;
  // Saved slots overwrite today's initial ones by position, up to the shorter list. Saved {true,
  // true} over {true, false, false} gives {true, true, false}.
  std::copy_n(saved.begin(), std::min(saved.size(), slots.size()), slots.begin());
  producer.ReplacePurchasedSlots(std::move(slots));
}

void ResetProdData() {
  // Destroying a producer changes the group, so the loop walks a snapshot.
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::Producer).Snapshot()) producer.Destroy();
}

}  // namespace kivo::ProductionExtensions
