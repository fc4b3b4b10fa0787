// The list of all producers, and the popup in which one of them crafts.
#pragma once

#include "entities/contexts.h"
#include "screens/popups/properties/producer_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class ListController;
class ProducerViewModel;

// Refreshes its cards on each report from its subscriptions, whatever the reported value, because
// a card reads its state anew.
class ProductionPopup final : public UIPopup<>, public ICurrencyListener, public IPlayerLevelListener {
 public:
  static void Describe(Class<ProductionPopup>& c);
  void OnCurrency(MetaEntity&, double) override { RefreshCards(); }
  void OnPlayerLevel(MetaEntity&, int) override { RefreshCards(); }

 private:
  void OnBeforeAppear() override;
  void OnAfterDisappear() override { subscriptions_.clear(); }
  void MakeCards();
  void RefreshCards();

  Ref<ListController> listController_;
  // Filled as the popup appears and emptied after it has disappeared, so a hidden list is not
  // refreshed.
  std::vector<Subscription> subscriptions_;
};

// Shows the producer named by configId in its properties. Paging overwrites that id, so it names
// the producer now shown and not the one the popup was opened with.
class ProducerPopup final : public UIPopup<ProducerPopupProperties> {
 public:
  static void Describe(Class<ProducerPopup>& c);

  void OpenCraft(const std::string& prodId, const Object& productCard);
  void CloseCraft();
  void OnCraft();

  void SlotPurchaseOpen(int index, const Object& slot);
  void SlotPurchaseClosed();
  void OnSlotPurchase();

 private:
  void OnBeforeAppear() override;
  void ShowProducer(const std::string& configId);
  void Step(int direction);
  void CheckCraft();
  MetaEntity& Producer();
  const ProducerConfigComponent& Config();
  int ProductPosition();

  Ref<ProducerViewModel> producerView_;
  Ref<Object> craftPopup_;
  Ref<Object> slotPopup_;
  Ref<ListController> ingredientListController_;

  // The product of the last opened craft bubble; closing the bubble does not clear it.
  std::string productId_;
  std::string productName_;
  // Slot and price are valid only after SlotPurchaseOpen has set them.
  int slotIndex_ = 0;
  double slotPrice_ = 0;
  bool canCraft_ = false;
  // Also true when ingredients are missing, so it does not by itself mean that a slot is free.
  bool hasAvailableSlot_ = false;
  bool canShowArrowButtons_ = false;
  bool canAffordSlotPurchase_ = false;
  bool isLeftItem_ = false;
};

}  // namespace kivo
