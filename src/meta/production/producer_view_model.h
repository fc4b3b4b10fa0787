// One producer, as a card of the list or as the whole of its popup, with the player's commands on it.
#pragma once

#include "ecs/listeners.h"
#include "engine/draw/sprite.h"
#include "entities/contexts.h"
#include "meta/production/producer_status.h"
#include "ui/binding/view_model.h"

namespace kivo {

class Animator;
class ListController;
class ProducerSlotViewModel;

// Keeps a copy of the producer's state for the layout and renews it when a listener fires, on
// OnUpdate and before a command is carried out. The producer entity remains the source of truth:
// commands change that entity, and the display follows from it.
class ProducerViewModel final : public ViewModelBase,
                                public IBuildListener,
                                public IBuildRemovedListener,
                                public IProduceListener,
                                public IReadyProductsListener,
                                public ILevelListener,
                                public IAnyOrderListener {
 public:
  static void Describe(Class<ProducerViewModel>& c);
  void Initialize(const Value& producerId) override;
  void Destroy() override;
  void OnEnable() override;
  void OnUpdate() override;

  // Rebuilds the slots and product cards from the status at hand, so call UpdateContent first if
  // the level may have changed.
  void SetVisual();
  void UpdateContent();
  ProducerSlotViewModel& SlotAt(int position) const;
  Object& ProductCardAt(int position) const;

  // Commands. Each does nothing in a state that it is not meant for.
  void OnButtonClick();
  // Starts the construction. OnBuild below is not a command but the listener for its timer.
  void Build();
  void OnBuildSpeedUp();
  void OnUpgrade();
  void OnLockedUpgrade();
  void OnProductSpeedUp();
  void OnCollect();

  // Construction touches only the timer, the price and the status, so these two do not rebuild the
  // lists as the three below do.
  void OnBuild(MetaEntity&, float timer) override;
  void OnBuildRemoved(MetaEntity&) override;
  void OnProduce(MetaEntity&, const std::vector<ProduceData>&) override { Refresh(); }
  void OnReadyProducts(MetaEntity&, const std::vector<ReadyProductData>&) override { Refresh(); }
  void OnLevel(MetaEntity&, int) override { Refresh(); }
  // Orders affect only the mark for ordered products, so the rest of the card is left alone.
  void OnAnyOrder(GameEntity&, const OrderedMap<std::string, int>&, double, double) override { CheckOrders(); }

 private:
  static void DescribeCommands(Class<ProducerViewModel>& c);
  const ProducerConfigComponent& Config() const;
  void Refresh();
  void ShowBuilding();
  void SetSlots();
  void SetProducts();
  void CheckOrders();
  void PlayState();
  void ShowUsedSlots(bool used);
  void SpeedUpAnimation(const std::string& productId);
  void Report(const char* type, const std::string& productId = {}) const;
  double GetBuildSpeedUpCost(float timer) const;
  double GetProductSpeedUpCost() const;

  Ref<Object> windowTransform_;
  // Either list may be missing in a layout. SetVisual then skips it, but SlotAt and ProductCardAt
  // need theirs.
  Ref<ListController> slotListController_;
  Ref<ListController> productListController_;
  std::vector<Ref<Object>> usedSlots_;
  std::vector<Ref<Object>> emptyUsedSlots_;

  std::string configId_;
  // Empty before Initialize and after Destroy. Commands that read it directly may run only in
  // between.
  MetaEntityRef producer_;
  std::string name_;
  // A snapshot, as old as the last UpdateContent.
  ProducerStatus status_;
  // The head of the queue as of the last OnUpdate, with an empty productId when nothing is being
  // made.
  RunningCraft craft_;
  Sprite image_;
  Sprite productionImage_;
  std::string productionImageId_;  // the product that productionImage_ shows
  float buildTimer_ = 0;
  float buildDuration_ = 0;
  double buildSpeedUpCost_ = 0;
  // Renewed only while a craft is running, so it keeps its last value when the queue is empty.
  double productSpeedUpCost_ = 0;
  bool hasOrderProduct_ = false;
  // Belongs to the pooled building under windowTransform_ and is kept through Destroy, so that the
  // building can be returned.
  Ref<Animator> animator_;
  // Carries the order listener, which is registered for any order and not for one producer.
  ScopedEntity<GameEntity> gameListener_;
  // The subscriptions to the producer. Clearing them ends its calls to this view.
  std::vector<Subscription> subscriptions_;
};

}  // namespace kivo
