/*
 * Shows the parts of a producer: its slots, the products it can make and the ingredients they
 * need. Each view is filled through SetContent, which copies what the layout needs from the
 * configuration and the entities and then announces the property names. A slot must be given its
 * producer by Initialize before that, and while it is producing it follows the craft timer by
 * itself. Taps are passed on to the surrounding ProducerPopup, and the flights built here carry
 * products between slots and to the warehouse.
 */
#include "meta/production/product_view_models.h"

#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "frame/view/sprite_loader.h"
#include "meta/production/production_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/popups/production_popups.h"
#include "screens/popups/ui_helper.h"
#include "services/game/effect_handler_service.h"
#include "services/game/number_extensions.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

Sprite ImageOf(const std::string& id) { return SpriteLoader::GetSprite(ConfigManager::GetConfig(id)->info().image); }

}  // namespace

void ProductionViews::Refuse(const std::string& reason) { UIHelper::ShowFlyingTextOnClick(reason, {0, 1, 0}); }

// Reads both positions now, so the flight does not follow objects that move or are reset later.
// The caller sets the speed, target or callback on the result before launching it.
std::shared_ptr<PlantFlyingObjectData> ProductionViews::Flight(const std::string& productId, const Object& from,
                                                               const Object& to) {
  auto flight = std::make_shared<PlantFlyingObjectData>();
  flight->objectId = productId;
  flight->amount = 1;
  flight->startViewportPosition = FlyingObjectHelper::ViewportPointOf(from);
  flight->endViewportPosition = FlyingObjectHelper::ViewportPointOf(to);
  return flight;
}

void ProducerSlotViewModel::Describe(Class<ProducerSlotViewModel>& c) {
  using Slot = ProducerSlotViewModel;
  c.Base<ViewModelBase>();
  c.Property("IsPurchased", &Slot::isPurchased_);
  c.Property("IsLocked", &Slot::isLocked_);
  // A locked slot has no content either but must not look like one that can be filled, so it is
  // left out.
  c.Property("IsEmpty", [](Slot& slot) { return !slot.isLocked_ && slot.use_ == Use::Free; });
  c.Property("IsProducing", [](Slot& slot) { return slot.use_ == Use::Producing; });
  c.Property("IsInQueue", [](Slot& slot) { return slot.use_ == Use::InQueue; });
  c.Property("IsReadyToCollect", [](Slot& slot) { return slot.use_ == Use::ReadyToCollect; });
  c.Property("ProductionImage", &Slot::productionImage_);
  c.Property("ProductionTime", [](Slot& slot) { return slot.craft_.time; });
  c.Property("ProductionDuration", [](Slot& slot) { return slot.craft_.duration; });
  c.Property("ProductionRemainingTime", [](Slot& slot) { return ProductionText::Duration(slot.craft_.Remaining()); });
  c.Property("UnlockProducerLevel", &Slot::unlockProducerLevel_);
  c.Property("PurchasePrice", &Slot::purchasePrice_);
  // In the simple version any slot without a product reports true, even if an earlier one has yet
  // to be bought. OnSelectSlot tests the strict flag alone.
  c.Property("CanPurchase",
             [](Slot& slot) { return slot.canPurchase_ || (slot.isSimpleVersion_ && !slot.HasProduct()); });
  c.Property("IsSlotSelectedForPurchase", &Slot::isSlotSelectedForPurchase_);
  c.Property("IsSimpleVersion", &Slot::isSimpleVersion_);
  c.Action("OnSelectSlot", &Slot::OnSelectSlot);
}

// A null id keeps the producer set before.
void ProducerSlotViewModel::Initialize(const Value& producerId) {
  if (!producerId.IsNull()) producer_ = ConfigManager::GetMetaEntity(producerId.ToText());
}

// The index is that of the configuration and the purchase list, which can differ from the place on
// screen because the slots are sorted for display.
void ProducerSlotViewModel::SetContent(const std::string& productId, int slotIndex, Use use) {
  const auto& config = ConfigManager::GetConfig(producer_->uniqueId().id)->producerConfig();
  const std::vector<bool>& bought = producer_->purchasedSlots().list;
  index_ = slotIndex;
  unlockProducerLevel_ = At(config.slotUnlockProducerLevels, index_, "slotUnlockProducerLevels");
  purchasePrice_ = NumberExtensions::FormatString(At(config.slotPurchaseCosts, index_, "slotPurchaseCosts"));
  isPurchased_ = bought.at(index_);
  isLocked_ = producer_->level().value < unlockProducerLevel_;
  // Slots are bought in order, so only the first one not yet bought qualifies. With two bought out
  // of four this is slot 2, and slot 3 has to wait. When all are bought the search ends at the
  // size of the list, which matches no slot.
  canPurchase_ = std::find(bought.begin(), bought.end(), false) - bought.begin() == index_;
  // Clears what the slot showed before, so an empty one has neither product nor time.
  craft_ = {};
  if (!productId.empty()) {
    // The time starts at 0, so a queued product shows its full craft time. For the one in
    // production, OnUpdate at the end puts in the real timer.
    craft_ = {productId, 0, ConfigManager::GetConfig(productId)->productConfig().craftTime, 0};
    productionImage_ = ImageOf(productId);
  }
  OnPropertyChanged("UnlockProducerLevel", "ProductionImage", "ProductionDuration", "ProductionRemainingTime",
                    "IsPurchased", "IsLocked", "PurchasePrice", "CanPurchase");
  // The use must be set before OnUpdate, which does nothing unless the slot is producing.
  Show(use);
  SelectSlot(false);
  OnUpdate();
}

void ProducerSlotViewModel::Show(Use use) {
  use_ = use;
  OnPropertyChanged("IsReadyToCollect", "IsInQueue", "IsProducing", "IsEmpty");
}

void ProducerSlotViewModel::OnUpdate() {
  // The queue can be empty while the slot still shows a craft: a speed up takes the product out at
  // once, but the slots are redrawn only when the flight lands. Without this test front() would
  // read from an empty list.
  if (use_ != Use::Producing || !producer_ || producer_->produce().products.empty()) return;
  // Only the first item of the queue is in production, so its timer belongs to this slot.
  craft_.time = producer_->produce().products.front().timer;
  OnPropertyChanged("ProductionTime", "ProductionRemainingTime");
}

void ProducerSlotViewModel::OnSelectSlot() {
  if (!canPurchase_) return ProductionViews::Refuse("Unlock previous\nslot first!");
  ProducerPopup* const popup = Owner().FindInParents<ProducerPopup>();
  // Slots on a card outside the popup have nowhere to open the purchase, so the tap ends here.
  if (!popup) return;
  popup->SlotPurchaseOpen(index_, Owner());
  SelectSlot(true);
}

// Only the picture flies. The stock is changed by the producer's OnCollect, which calls this on
// every slot, so the slots without a finished product have to drop out.
void ProducerSlotViewModel::CollectAnimation() {
  if (use_ != Use::ReadyToCollect) return;
  // Both ends are the slot itself; the destination is named by targetId.
  const auto flight = ProductionViews::Flight(GetProductId(), Owner(), Owner());
  flight->targetId = "Warehouse";
  flight->onReached = [] {
    GameServices::EffectHandler().PlayAudioFromGroup(Constants::Effects::BARN_VEGGIE_FLY_GROUP);
  };
  FlyingObjectHelper::Launch(flight);
}

void ProductViewModel::Describe(Class<ProductViewModel>& c) {
  using Card = ProductViewModel;
  c.Base<ViewModelBase>();
  c.Property("Name", &Card::name_);
  c.Property("ProducerName", &Card::producerName_);
  c.Property("Image", &Card::image_);
  c.Property("UnlockLevel", &Card::unlockLevel_);
  c.Property("IsLocked", &Card::isLocked_);
  c.Property("Amount", &Card::amount_);
  c.Property("HasProduct", [](Card& card) { return card.amount_ > 0; });
  c.Property("RequiredAmount", &Card::requiredAmount_);
  c.Property("IsOrderProduct", [](Card& card) { return card.requiredAmount_ > 0; });
  c.Property("CanProduce", &Card::canProduce_);
  c.Action("OnButtonClick", &Card::OnButtonClick);
}

// May be called again for another product: the new entity takes the place of the old one and its
// listener.
void ProductViewModel::SetContent(const std::string& productId, const std::string& producerId) {
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyWarehouseListener(this);
  configId_ = productId;
  name_ = ConfigManager::GetConfig(productId)->info().name;
  producerName_ = ConfigManager::GetConfig(producerId)->info().name;
  image_ = ImageOf(productId);
  unlockLevel_ = ConfigManager::GetConfig(productId)->productConfig().unlockLevel;
  // The lock depends on the level of the producer, not on that of the player.
  isLocked_ = ConfigManager::GetMetaEntity(producerId)->level().value < unlockLevel_;
  OnPropertyChanged("Name", "Image", "UnlockLevel", "ProducerName", "IsLocked");
  // Comes last, because it needs the product id and the lock set above.
  Count();
}

void ProductViewModel::Count() {
  amount_ = WarehouseExtensions::CountInWarehouse(configId_);
  // What the orders still lack after the stock is used: 5 ordered with 3 in stock leave 2, and
  // with 8 in stock the result is 0 and not -3.
  requiredAmount_ = std::max(0, ProductionExtensions::AmountOrdered(configId_) - amount_);
  // A locked product cannot be made even when all its ingredients are there.
  canProduce_ = !isLocked_ && ProductionExtensions::HasIngredients(configId_);
  OnPropertyChanged("Amount", "RequiredAmount", "HasProduct", "IsOrderProduct", "CanProduce");
}

void ProductViewModel::OnButtonClick() {
  if (isLocked_) return UIHelper::ShowFlyingTextOnClick("Upgrade your\n" + producerName_, {-0.25f, 1, 0});
  // The popup opens the craft without a look at canProduce_, so a product that lacks ingredients
  // can be opened too. Outside the popup the tap has no effect.
  if (ProducerPopup* popup = Owner().FindInParents<ProducerPopup>()) popup->OpenCraft(configId_, Owner());
}

void IngredientViewModel::Describe(Class<IngredientViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Name", &IngredientViewModel::name_);
  c.Property("Image", &IngredientViewModel::image_);
  c.Property("RequiredAmount", &IngredientViewModel::requiredAmount_);
  c.Property("CurrentAmount", &IngredientViewModel::currentAmount_);
  c.Property("HasRequirement", &IngredientViewModel::hasRequirement_);
}

// The stock is read once and no listener is added here, so the amounts stay as they are until the
// next call.
void IngredientViewModel::SetContent(const std::string& id, int amount) {
  name_ = ConfigManager::GetConfig(id)->info().name;
  image_ = ImageOf(id);
  requiredAmount_ = amount;
  currentAmount_ = WarehouseExtensions::CountInWarehouse(id);
  hasRequirement_ = WarehouseExtensions::HasInWarehouse(id, amount);
  OnPropertyChanged("Name", "Image", "RequiredAmount", "HasRequirement", "CurrentAmount");
}

}  // namespace kivo
