// Buying a daily deal, and renewing the deals.
#pragma once

#include "entities/contexts.h"
#include "entities/listeners.h"

namespace kivo {

class PurchaseDailyShopProductSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit PurchaseDailyShopProductSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::PurchaseDailyShopProduct.Added()) {}

 private:
  bool Filter(MetaEntity& deal) override { return deal.hasPurchaseDailyShopProduct(); }
  void Execute(const MetaEntities& deals) override;
};

// Finishes the refresh of any offer: its free purchases are back, and the daily shop has new deals.
class RefreshDailyShopSystem final : public ReactiveSystem<MetaEntity>, public IPlayerLevelListener {
 public:
  explicit RefreshDailyShopSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(),
                       {MetaMatcher::ShopProductRefreshCompleted.Added(), MetaMatcher::ShopProduct.Added()}) {}

  // Renews the deals and the free gold ahead of their schedule.
  static void RefreshDailyShopRewards();

  void Initialize() override;
  void TearDown() override { levelChanges_.Reset(); }
  void OnPlayerLevel(MetaEntity& entity, int currentLevel) override;

 private:
  bool Filter(MetaEntity& offer) override { return offer.isShopProduct(); }
  void Execute(const MetaEntities& offers) override;

  Subscription levelChanges_;
  // Coming home from another world announces the level too; only a rise counts.
  std::optional<int> homeLevel_;
};

}  // namespace kivo
