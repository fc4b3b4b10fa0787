// The shelf of daily deals, and the card of one deal.
#pragma once

#include "ecs/listeners.h"
#include "entities/fwd.h"
#include "entities/listeners.h"
#include "ui/binding/view_model.h"
#include "ui/flying/reward_data.h"

namespace kivo {

// Both callbacks ignore their arguments and reread the group, so the order in which deals come and
// go during a refresh does not matter.
class DailyShopViewModel final : public ViewModelBase,
                                 public IAnyDailyShopProductListener,
                                 public IAnyDailyShopProductRemovedListener {
 public:
  static void Describe(Class<DailyShopViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;

  void OnAnyDailyShopProduct(MetaEntity&, const std::string&, const std::string&, double, int) override { Rebuild(); }
  void OnAnyDailyShopProductRemoved(MetaEntity&) override { Rebuild(); }

 private:
  void Rebuild();

  std::vector<MetaEntityRef> products_;
  // Carries both listener registrations; made in Initialize and given up in Destroy.
  ScopedEntity<MetaEntity> listener_;
};

// Initialised with the deal's entity, which a refresh can destroy at any time.
class DailyShopProductViewModel final : public ViewModelBase,
                                        public IDailyShopProductPurchasedListener,
                                        public IAnyCurrencyListener {
 public:
  static void Describe(Class<DailyShopProductViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;

  void Purchase();
  void PurchaseWithConfirmation();

  void OnDailyShopProductPurchased(MetaEntity&) override { UpdateContent(); }
  void OnAnyCurrency(MetaEntity& currency, double amount) override;

 private:
  void UpdateContent();

  // Can point to a destroyed entity, so test it before each read.
  MetaEntityRef deal_;
  // The item's id with the amount one purchase gives, not to be confused with amount_.
  RewardEntry rewardData_;
  std::string dealId_, cost_, costCurrency_;
  int amount_ = 0;  // purchases left
  // As of the last UpdateContent; Purchase relies on isFree_ and canAfford_ without working them
  // out again.
  bool isPurchased_ = false, isFree_ = false, canAfford_ = false, isOrderItem_ = false;
  // Held from Initialize to Destroy, they drive every later UpdateContent.
  Subscription soldOut_, currencyChanges_;
};

}  // namespace kivo
