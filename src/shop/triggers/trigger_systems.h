// A product with a trigger waits, hidden, on the trigger's entity. When the condition holds, that entity becomes the
// offer.
#pragma once

#include "entities/contexts.h"

namespace kivo {

// Looks at the waiting products at the start, and again whenever something that it watches has changed.
class ShopTriggerSystem : public ReactiveSystem<MetaEntity> {
 public:
  void Initialize() final { FireDueTriggers(); }

 protected:
  using ReactiveSystem::ReactiveSystem;
  virtual void FireDueTriggers() = 0;

 private:
  bool Filter(MetaEntity&) final { return true; }
  void Execute(const MetaEntities&) final { FireDueTriggers(); }
};

class LevelCompletedShopTriggerSystem final : public ShopTriggerSystem {
 public:
  explicit LevelCompletedShopTriggerSystem(Contexts& contexts);

 private:
  void FireDueTriggers() override;
};

class PlotUnlockedShopTriggerSystem final : public ShopTriggerSystem {
 public:
  explicit PlotUnlockedShopTriggerSystem(Contexts& contexts);

 private:
  void FireDueTriggers() override;
};

// The game has no camp: these triggers never come due, and the shop does not run this system.
class CampUnlockedShopTriggerSystem final : public ShopTriggerSystem {
 public:
  explicit CampUnlockedShopTriggerSystem(Contexts& contexts)
      : ShopTriggerSystem(contexts.meta(), MetaMatcher::CampUnlockedShopTrigger.Added()) {}

 private:
  void FireDueTriggers() override {}
};

}  // namespace kivo
