// The shop from the outside in: its button and list of sections, a section, a product, and a product's two kinds of
// timer.
#pragma once

#include "ecs/listeners.h"
#include "entities/fwd.h"
#include "entities/listeners.h"
#include "ui/binding/list_binding_data.h"
#include "ui/binding/view_model.h"
#include "ui/flying/reward_data.h"

namespace kivo {

class ShopViewModel final : public ViewModelBase,
                            public IAnyPlayerLevelListener,
                            public IAnyCurrencyListener,
                            public IAnyDailyShopProductListener,
                            public IAnyDailyShopProductPurchasedListener,
                            public IAnyShopProductRemovedListener,
                            public IWorldListener,
                            public IPurchasedProductsListener {
 public:
  static void Describe(Class<ShopViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OpenShopPopup();

  void OnAnyPlayerLevel(MetaEntity&, int) override { UpdateAvailability(); }
  void OnAnyCurrency(MetaEntity& currency, double amount) override;
  void OnAnyDailyShopProduct(MetaEntity&, const std::string&, const std::string&, double, int) override {
    UpdateNotification();
  }
  void OnAnyDailyShopProductPurchased(MetaEntity&) override { UpdateNotification(); }
  void OnAnyShopProductRemoved(MetaEntity&) override { UpdateSections(); }
  void OnWorld(MetaEntity& world, const std::string& id) override;
  void OnPurchasedProducts(MetaEntity&, const OrderedMap<std::string, std::vector<DateTime>>&) override {
    UpdateSections();
  }

 private:
  void UpdateAvailability();
  void UpdateNotification();
  void UpdateSections();

  bool isShopAvailable_ = false;
  bool hasNotification_ = false;
  int unlockLevel_ = 0;
  std::vector<ListBindingResourceData> elements_;
  std::string focus_;  // the section that the notification is about
  ScopedEntity<MetaEntity> listener_;
  Subscription worldChanges_, purchases_;
};

// Initialised with the section's configuration. Its object takes the section's name, by which the popup finds it.
class ShopCategoryViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<ShopCategoryViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { SetProperty(elements_, {}, "Elements"); }

 private:
  std::string name_;
  std::vector<ListBindingResourceData> elements_;
};

// Initialised with the product's offer, or with its configuration when it needs none.
class ShopProductViewModel final : public ViewModelBase {
 public:
  enum class PurchaseType { None = 0, Currency = 2 };

  static void Describe(Class<ShopProductViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { id_.clear(); }  // or a reused card would first set up its last product's prices
  void OpenInfo();

 private:
  ConfigEntityRef product_;
  std::string id_, name_, description_;
  PurchaseType type_ = PurchaseType::None;
  bool isTimed_ = false;
  std::vector<RewardEntry> rewards_;
};

// Both timers are initialised with the product's id.
class TimedShopProductViewModel final : public ViewModelBase, public ITimedShopProductListener {
 public:
  static void Describe(Class<TimedShopProductViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { changes_.Reset(); }
  void OnTimedShopProduct(MetaEntity& offer, float remainingTime) override;

 private:
  std::string productId_, remainingTime_;
  Subscription changes_;
};

class RefreshingShopProductViewModel final : public ViewModelBase, public IRefreshingShopProductListener {
 public:
  static void Describe(Class<RefreshingShopProductViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { changes_.Reset(); }
  void OnRefreshingShopProduct(MetaEntity& offer, double checkTimer, DateTime nextRefreshDate) override;

 private:
  std::string remainingTime_;
  Subscription changes_;
};

}  // namespace kivo
