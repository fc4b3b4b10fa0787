// An order's card, one requested item on it, and a customer's picture.
#pragma once

#include "engine/draw/sprite.h"
#include "entities/contexts.h"
#include "meta/orders/order_extensions.h"
#include "screens/tutorial/steps/placement_steps.h"
#include "ui/binding/view_model.h"

namespace kivo {

struct OrderRequirement {
  GameEntityRef order;
  std::string itemId;
  int count = 0;
};

// Initialised with the order's GameEntityRef. The card outlives its order while it leaves.
class OrderViewModel final : public ViewModelBase, public IWarehouseListener, public IOrderCard {
 public:
  static void Describe(Class<OrderViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnWarehouse(MetaEntity&, const OrderedMap<std::string, int>&) override { CheckWarehouse(); }

  // The tap: hands the order in, or leads to the producer of a missing product.
  void CompleteOrder();

  const std::string& GetUniqueId() const { return uniqueId_; }
  const std::string& OrderId() const override { return uniqueId_; }

 private:
  void ShowCustomer();
  void ShowRequirements(const GameEntityRef& order);
  void CheckWarehouse();
  bool IsStacked() const;
  void OpenProducerOfMissing(const OrderRequirements& requirements) const;

  std::string uniqueId_;
  bool canComplete_ = false;
  bool isRichTrader_ = false;
  bool isProductOrder_ = false;
  Sprite image_;
  std::string costCurrency_;
  Sprite currencyIcon_;
  std::string reward_;
  std::vector<OrderRequirement> requirements_;
  Subscription warehouseChanges_;
};

// Initialised with an OrderRequirement.
class OrderRequirementViewModel final : public ViewModelBase,
                                        public IWarehouseListener,
                                        public IAnyProduceListener,
                                        public IAnyProduceRemovedListener {
 public:
  static void Describe(Class<OrderRequirementViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnWarehouse(MetaEntity&, const OrderedMap<std::string, int>&) override { UpdateAmounts(); }
  void OnAnyProduce(MetaEntity&, const std::vector<ProduceData>&) override { CheckProduction(); }
  void OnAnyProduceRemoved(MetaEntity&) override { CheckProduction(); }

 private:
  void UpdateAmounts();
  void CheckProduction();

  GameEntityRef order_;
  std::string objectId_;
  int currentAmount_ = 0;
  int requiredAmount_ = 0;
  bool canComplete_ = false;
  bool isProducing_ = false;
  Subscription warehouseChanges_;
  ScopedEntity<MetaEntity> listener_;
};

// Initialised with the customer's number.
class CustomerViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<CustomerViewModel>& c);
  void Initialize(const Value& arg) override;

 private:
  Sprite sprite_;
};

}  // namespace kivo
