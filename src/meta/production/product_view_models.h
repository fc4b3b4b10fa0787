// The small parts of a producer's window: a craft slot, a product's card and an ingredient.
#pragma once

#include "ecs/listeners.h"
#include "engine/draw/sprite.h"
#include "entities/contexts.h"
#include "meta/production/producer_status.h"
#include "ui/binding/view_model.h"

namespace kivo {

struct PlantFlyingObjectData;

namespace ProductionViews {

void Refuse(const std::string& reason);
// A product's flight between two objects of the interface, not launched yet.
std::shared_ptr<PlantFlyingObjectData> Flight(const std::string& productId, const Object& from, const Object& to);

}  // namespace ProductionViews

// Shows a single slot of a producer's queue. What stands in it is told by use_, and craft_ holds
// the product and its times.
class ProducerSlotViewModel final : public ViewModelBase {
 public:
  // In ProduceSystem only the front craft of a queue gains time; those behind it wait.
  enum class Use { Free, Producing, InQueue, ReadyToCollect };

  static void Describe(Class<ProducerSlotViewModel>& c);
  void Initialize(const Value& producerId) override;
  void OnUpdate() override;

  void SetContent(const std::string& productId, int slotIndex, Use use);
  // The property is named by text here, so a rename has to reach this string too.
  void SetSimpleVersion(bool val) { SetProperty(isSimpleVersion_, val, "IsSimpleVersion"); }
  void SelectSlot(bool val) { SetProperty(isSlotSelectedForPurchase_, val, "IsSlotSelectedForPurchase"); }
  void FakeReset() { Show(Use::Free); }  // only looks empty
  void CollectAnimation();
  void OnSelectSlot();
  // True for a craft that is running, one that waits and one ready to collect alike.
  bool HasProduct() const { return use_ != Use::Free; }
  // Refers into craft_, so copy it before a call that may replace the craft.
  const std::string& GetProductId() const { return craft_.productId; }

 private:
  void Show(Use use);

  // Producers can be destroyed elsewhere, as by ResetProdData, so the slot refers to one and does
  // not own it.
  MetaEntityRef producer_;
  int index_ = 0;
  Use use_ = Use::Free;
  RunningCraft craft_;
  Sprite productionImage_;
  int unlockProducerLevel_ = 0;
  std::string purchasePrice_;
  bool isPurchased_ = false;
  bool isLocked_ = false;
  bool canPurchase_ = false;
  bool isSimpleVersion_ = false;
  bool isSlotSelectedForPurchase_ = false;
};

class ProductViewModel final : public ViewModelBase, public IAnyWarehouseListener {
 public:
  static void Describe(Class<ProductViewModel>& c);
  // Drops the listener entity, so that no warehouse change reaches a card that is gone.
  void Destroy() override { metaListener_.Reset(); }
  void SetContent(const std::string& productId, const std::string& producerId);
  void OnButtonClick();
  // Recounts whatever the change was. SpendFromWarehouse announces one even when it took nothing.
  void OnAnyWarehouse(MetaEntity&, const OrderedMap<std::string, int>&) override { Count(); }

 private:
  void Count();

  std::string configId_;
  std::string name_;
  std::string producerName_;
  Sprite image_;
  int unlockLevel_ = 0;
  int amount_ = 0;
  // With 5 ordered and 3 in stock this is 2.
  int requiredAmount_ = 0;  // what orders need beyond the amount in stock
  bool isLocked_ = false;
  bool canProduce_ = false;
  ScopedEntity<MetaEntity> metaListener_;
};

// Unlike the product's card it listens to nothing, so its amounts stand until the next SetContent.
class IngredientViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<IngredientViewModel>& c);
  void SetContent(const std::string& id, int amount);

 private:
  std::string name_;
  Sprite image_;
  int requiredAmount_ = 0;
  int currentAmount_ = 0;
  bool hasRequirement_ = false;
};

}  // namespace kivo
