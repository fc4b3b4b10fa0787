// The production button: whether there is something to build or to collect, and the craft that finishes first.
#pragma once

#include "ecs/listeners.h"
#include "engine/draw/sprite.h"
#include "entities/contexts.h"
#include "meta/production/producer_status.h"
#include "ui/binding/view_model.h"

namespace kivo {

class ProductionViewModel final : public ViewModelBase,
                                  public IAnyPlayerLevelListener,
                                  public ICurrencyListener,
                                  public IAnyProduceListener,
                                  public IAnyReadyProductsListener {
 public:
  static void Describe(Class<ProductionViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnUpdate() override;

  // The handlers ignore their arguments, as Survey reads the whole state again. A finished craft
  // notifies twice, for the queue and for the ready products, and the second survey does no harm.
  void OnAnyPlayerLevel(MetaEntity&, int) override { Survey(); }
  void OnCurrency(MetaEntity&, double) override { Survey(); }
  void OnAnyProduce(MetaEntity&, const std::vector<ProduceData>&) override { Survey(); }
  void OnAnyReadyProducts(MetaEntity&, const std::vector<ReadyProductData>&) override { Survey(); }

 private:
  void Survey();
  // Relies on Survey having cleared the flags and soonest_ before the first producer.
  void Consider(MetaEntity& producer);

  int unlockLevel_ = 0;
  bool isProductionAvailable_ = false;
  bool canBuild_ = false;
  bool canUpgrade_ = false;
  bool hasReadyProduct_ = false;
  // Empty while no established producer is crafting.
  MetaEntityRef soonest_;
  // Goes with soonest_; when that is empty, this still holds the craft chosen last.
  RunningCraft craft_;
  Sprite productImage_;
  ScopedEntity<MetaEntity> metaListener_;
  // Kept apart from metaListener_ because it is made on the gold entity itself.
  Subscription gold_;
};

}  // namespace kivo
