// A product's prices, which turn taps into purchase requests, and the counters shown on chests.
#pragma once

#include "ecs/listeners.h"
#include "entities/listeners.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/binding/view_model.h"

namespace kivo {

// A purchase made in the confirmation popup sends its rewards off from here.
inline constexpr Vec2 kConfirmationPoint{0.5f, 0.5f};

struct ShopPack {
  ConfigEntityRef product;
  int amount = 0;
};

// Initialised with the product's id. Each option is the argument of an element.
class CurrencyShopProductViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<CurrencyShopProductViewModel>& c);
  void Initialize(const Value& arg) override;

 private:
  std::optional<ShopPack> currentOption_;
  std::vector<ShopPack> currencyOptions_;
};

// One pack, at the price that suits the player's purse. Keys and free purchases need no confirmation.
class CurrencyShopProductElementViewModel final : public ViewModelBase,
                                                  public IAnyCurrencyListener,
                                                  public IRefreshingShopProductListener {
 public:
  static void Describe(Class<CurrencyShopProductElementViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;

  void Purchase();
  void PurchaseAll();  // as many as the player has keys for
  void PurchaseWithConfirmation();

  void OnAnyCurrency(MetaEntity&, double) override { UpdatePrice(); }
  // So that a product turns free before the player's eyes.
  void OnRefreshingShopProduct(MetaEntity&, double, DateTime) override { UpdatePrice(); }

 private:
  void UpdatePrice();
  const CostData& Cost() const { return ShopExtensions::CostOf(*product_, price_); }
  int AffordableCount() const;

  ConfigEntityRef product_;
  ShopPrice price_;
  std::string currentCost_, costCurrency_, currentAmount_, costString_;
  bool isFree_ = false, canAfford_ = false, isHardCurrency_ = false, isKeyCurrency_ = false;
  bool canShowNextFreeTimer_ = false, canPurchaseAll_ = false;
  ScopedEntity<MetaEntity> listener_;
  Subscription schedule_;
};

// The purchases left until a chest's two special rows of odds apply. Initialised with the product's id.
class ItemChestViewModel final : public ViewModelBase, public IPurchasedProductsListener {
 public:
  static void Describe(Class<ItemChestViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { purchases_.Reset(); }
  void OnPurchasedProducts(MetaEntity&, const OrderedMap<std::string, std::vector<DateTime>>&) override {
    UpdateValues();
  }

 private:
  void UpdateValues();

  ConfigEntityRef product_;
  std::array<int, 2> remaining_{};
  Subscription purchases_;
};

// The premium chests left until one is sure to hold an Epic bird.
class EpicBirdCounterViewModel final : public ViewModelBase, public IAnyCurrencyListener {
 public:
  static void Describe(Class<EpicBirdCounterViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override { listener_.Reset(); }
  void OnAnyCurrency(MetaEntity&, double) override { UpdateCount(); }

 private:
  void UpdateCount();

  int count_ = 0;
  ScopedEntity<MetaEntity> listener_;
};

}  // namespace kivo
