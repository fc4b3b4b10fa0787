/*
 * Turns waiting products into offers. Each pass goes over the entities that still hold a trigger,
 * swaps the trigger of those that are due for the ShopProduct flag, and leaves the rest for a
 * later pass.
 */
#include "shop/triggers/trigger_systems.h"

namespace kivo {

using M = MetaMatcher;

// Watching the trigger as well as the level catches a product that arrives after its level was
// reached.
LevelCompletedShopTriggerSystem::LevelCompletedShopTriggerSystem(Contexts& contexts)
    : ShopTriggerSystem(contexts.meta(), {M::PlayerLevel.Added(), M::LevelCompletedShopTrigger.Added()}) {}

void LevelCompletedShopTriggerSystem::FireDueTriggers() {
  MetaContext& meta = MetaCtx();
  // A snapshot, because removing the trigger takes the entity out of the group during the loop.
  for (MetaEntity& product : meta.GetGroup(M::LevelCompletedShopTrigger).Snapshot()) {
    const auto& [level, worldId] = product.levelCompletedShopTrigger();
    // A trigger for level 5 fires at 5 or above, but only while the player is in its world.
    if (meta.playerLevel().currentLevel < level || meta.world().id != worldId) continue;
    product.RemoveLevelCompletedShopTrigger();
    product.setShopProduct(true);
  }
}

PlotUnlockedShopTriggerSystem::PlotUnlockedShopTriggerSystem(Contexts& contexts)
    : ShopTriggerSystem(contexts.meta(), {M::AllOf(M::Plot, M::Level).Added(), M::PlotUnlockedShopTrigger.Added()}) {}

void PlotUnlockedShopTriggerSystem::FireDueTriggers() {
  for (MetaEntity& product : MetaCtx().GetGroup(M::PlotUnlockedShopTrigger).Snapshot()) {
    if (MetaCtx().plotEntity()->level().value < product.plotUnlockedShopTrigger().level) continue;
    product.RemovePlotUnlockedShopTrigger();
    product.setShopProduct(true);
  }
}

}  // namespace kivo
