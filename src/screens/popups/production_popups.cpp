/*
 * Drives the list of producers and the popup of a single one. The list builds its cards once and
 * redraws them when gold, diamonds or the player level change. The single popup pages through the
 * established producers and opens two bubbles, one to craft a product and one to buy a slot.
 * Opening a bubble stores the product, or the slot and its price, in fields that the confirming
 * action reads later. Both bubbles are closed whenever another producer is shown, since those
 * fields belong to the previous one.
 */
#include "screens/popups/production_popups.h"

#include "engine/object/rect_transform.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/pools/list_controller.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/production/producer_view_model.h"
#include "meta/production/product_view_models.h"
#include "meta/production/production_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/number_extensions.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

using Constants::Currency::DIAMOND;

// Lists the ids of entities that are both producers and established. The list is read anew on each
// call, and its order is the order in which the arrows page.
std::vector<std::string> EstablishedProducers() {
  std::vector<std::string> ids;
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Producer, MetaMatcher::Established)))
    ids.push_back(producer.uniqueId().id);
  return ids;
}

// 0 for one that is not there.
int PositionIn(const std::vector<std::string>& ids, const std::string& id) {
  const auto found = std::ranges::find(ids, id);
  return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

void ShowBubble(Object& bubble, const Object& at, Vec2 offset) {
  bubble.SetActive(true);
  // Placing the bubble on its target first makes the offset relative to that target, so repeated
  // openings do not drift.
  bubble.SetPosition(at.Position());
  bubble.Rectangle().SetAnchoredPosition(bubble.Rectangle().AnchoredPosition() + offset);
}

}  // namespace

void ProductionPopup::Describe(Class<ProductionPopup>& c) {
  c.Base<UIPopup>();
  c.Field("listController", &ProductionPopup::listController_);
}

void ProductionPopup::OnBeforeAppear() {
  // The cards outlive a closing, so they are made on the first appearance only and merely
  // refreshed after that.
  if (listController_->Length() == 0) MakeCards();
  // Dropping old subscriptions first keeps a change from being reported twice.
  subscriptions_.clear();
  for (const char* currency : {Constants::Currency::GOLD, DIAMOND})
    subscriptions_.push_back(ConfigManager::GetMetaEntity(currency)->SubscribeCurrency(this));
  subscriptions_.push_back(MetaCtx().playerLevelEntity()->SubscribePlayerLevel(this));
  RefreshCards();
}

// The last producer is the first card; the template lays them out the other way round.
void ProductionPopup::MakeCards() {
  const std::vector<ConfigEntityRef> producers = ConfigManager::GetConfig(ConfigMatcher::ProducerConfig);
  // The test compares before it decrements, so three producers give positions 2, 1, 0 and an empty
  // list gives none, without the unsigned counter being used after it wraps.
  for (size_t position = producers.size(); position-- > 0;) {
    Object& card = listController_->AddElement().Instance();
    card.Get<ProducerViewModel>().Initialize(producers[position]->uniqueId().id);
    // The id carries the position in the config, not in the list: of three producers, the first
    // card is producer_view_model_2.
    card.Get<UIHighlighter>().SetID(fmt::format("producer_view_model_{}", position));
  }
  // Comes after the loop, so that the highlighters are refreshed with their ids already set.
  UIManager::GetModule<HighlightModule>()->RefreshHighlighters();
}

void ProductionPopup::RefreshCards() {
  for (int i = 0; i < listController_->Length(); ++i) {
    auto& card = listController_->Item(i).Instance().Get<ProducerViewModel>();
    card.UpdateContent();
    card.SetVisual();
  }
}

void ProducerPopup::Describe(Class<ProducerPopup>& c) {
  using Popup = ProducerPopup;
  c.Base<UIPopup>();
  c.Field("ProducerView", &Popup::producerView_);
  c.Field("craftPopup", &Popup::craftPopup_);
  c.Field("slotPopup", &Popup::slotPopup_);
  c.Field("ingredientListController", &Popup::ingredientListController_);
  c.Property("ProductName", &Popup::productName_);
  c.Property("CanCraft", &Popup::canCraft_);
  c.Property("HasAvailableSlot", &Popup::hasAvailableSlot_);
  c.Property("CanShowArrowButtons", &Popup::canShowArrowButtons_);
  c.Property("IsLeftItem", &Popup::isLeftItem_);
  c.Property("SlotIndex", &Popup::slotIndex_);
  c.Property("SlotPurchasePrice", [](Popup& popup) { return NumberExtensions::FormatString(popup.slotPrice_); });
  c.Property("CanAffordSlotPurchase", &Popup::canAffordSlotPurchase_);
  c.Action("OnLeftClick", [](Popup& popup) { popup.Step(-1); });
  c.Action("OnRightClick", [](Popup& popup) { popup.Step(1); });
  c.Action("CloseCraft", &Popup::CloseCraft);
  c.Action("OnCraft", &Popup::OnCraft);
  c.Action("SlotPurchaseClosed", &Popup::SlotPurchaseClosed);
  c.Action("OnSlotPurchase", &Popup::OnSlotPurchase);
}

// Looked up by the current configId on each call, so the result follows the paging. It is
// dereferenced unchecked, so the id must belong to an existing entity.
MetaEntity& ProducerPopup::Producer() { return *ConfigManager::GetMetaEntity(Properties().configId); }
const ProducerConfigComponent& ProducerPopup::Config() {
  return ConfigManager::GetConfig(Properties().configId)->producerConfig();
}
int ProducerPopup::ProductPosition() { return PositionIn(Config().products, productId_); }

void ProducerPopup::OnBeforeAppear() {
  ShowProducer(Properties().configId);
  SetProperty(canShowArrowButtons_, EstablishedProducers().size() > 1, "CanShowArrowButtons");
}

// Switches the popup to a producer, closing both bubbles before the id changes. OnBeforeAppear
// passes Properties().configId itself, which makes the assignment below a self-assignment;
// std::string allows that.
void ProducerPopup::ShowProducer(const std::string& configId) {
  CloseCraft();
  SlotPurchaseClosed();
  Properties().configId = configId;
  producerView_->Initialize(configId);
}

void ProducerPopup::Step(int direction) {
  const std::vector<std::string> ids = EstablishedProducers();
  const int count = static_cast<int>(ids.size());
  // Adding count keeps the left operand of % from going negative: of three producers, a step left
  // from position 0 gives (0 + 3 - 1) % 3 = 2, and a step right from 2 gives 6 % 3 = 0. With fewer
  // than two there is nowhere to go.
  if (count > 1) ShowProducer(ids[(PositionIn(ids, Properties().configId) + count + direction) % count]);
}

void ProducerPopup::OpenCraft(const std::string& prodId, const Object& productCard) {
  TutorialEvents::CraftInfoOpened.SendEvent();
  // Set before anything else is derived, because ProductPosition and CheckCraft both read it.
  productId_ = prodId;
  ConfigEntity& product = *ConfigManager::GetConfig(prodId);
  SetProperty(productName_, product.info().name, "ProductName");
  // The products are taken in rows of four, and the first two of a row count as left. Position 5
  // gives 5 % 4 = 1, so its bubble opens 320 to the right; position 6 gives 2, so its bubble opens
  // 320 to the left.
  SetProperty(isLeftItem_, ProductPosition() % 4 < 2, "IsLeftItem");
  ShowBubble(*craftPopup_, productCard, {isLeftItem_ ? 320 : -320, -80});

  ingredientListController_->ClearList();
  for (int i = 0; const std::string& ingredient : product.productConfig().ingredients) {
    // Amounts are matched to ingredients by index, so the two lists in the config must be equally
    // long.
    const int amount = At(product.productConfig().ingredientAmounts, i++, "ingredientAmounts");
    ingredientListController_->AddElement().Instance().Get<IngredientViewModel>().SetContent(ingredient, amount);
  }
  CheckCraft();
}

void ProducerPopup::CheckCraft() {
  const bool hasIngredients = ProductionExtensions::HasIngredients(productId_);
  // Missing ingredients take precedence: without them a slot is reported as available even if all
  // are full, so that OnCraft names the ingredients as the reason. Only with ingredients at hand
  // is the queue's length compared with the usable slots.
  hasAvailableSlot_ =
      !hasIngredients || std::ssize(Producer().produce().products) < ProductionExtensions::UsableSlots(Producer());
  canCraft_ = hasIngredients && hasAvailableSlot_;
  OnPropertyChanged("CanCraft", "HasAvailableSlot");
}

void ProducerPopup::CloseCraft() {
  ingredientListController_->ClearList();
  SetProperty(canCraft_, false, "CanCraft");
  craftPopup_->SetActive(false);
}

// The craft runs from now on, but its slot shows it only once its picture has landed there.
void ProducerPopup::OnCraft() {
  // Checked again because stock and slots may have changed since the bubble was opened.
  CheckCraft();
  if (!canCraft_)
    return ProductionViews::Refuse(hasAvailableSlot_ ? "Not enough \ningredients" : "Available slots \nare full");
  std::vector<ProduceData>& queue = Producer().produce().products;
  const auto flight = ProductionViews::Flight(productId_, producerView_->ProductCardAt(ProductPosition()),
                                              producerView_->SlotAt(static_cast<int>(queue.size())).Owner());
  // Holds the entity and not the popup, which may be closed or showing another producer when the
  // picture lands. The reference is tested, as the entity may be gone too.
  flight->onReached = [producer = MetaEntityRef(Producer())] {
    if (producer) producer->NotifyProduceChanged();
    TutorialEvents::CraftStarted.SendEvent();
  };
  producerView_->OnCollect();  // what is ready goes to the warehouse first

  queue.push_back({productId_, 0});
  const auto& recipe = ConfigManager::GetConfig(productId_)->productConfig();
  for (size_t i = 0; i < recipe.ingredients.size(); ++i)
    WarehouseExtensions::SpendFromWarehouse(recipe.ingredients[i], recipe.ingredientAmounts[i]);
  FlyingObjectHelper::Launch(flight);
  CloseCraft();
}

// Stores the slot's index and price for OnSlotPurchase. The index also picks the price, so
// slotPurchaseCosts needs an entry for each slot that can be bought.
void ProducerPopup::SlotPurchaseOpen(int index, const Object& slot) {
  ShowBubble(*slotPopup_, slot, {0, -190});
  slotIndex_ = index;
  slotPrice_ = At(Config().slotPurchaseCosts, index, "slotPurchaseCosts");
  canAffordSlotPurchase_ = CurrencyExtensions::CanAfford(DIAMOND, slotPrice_);
  OnPropertyChanged("SlotIndex", "SlotPurchasePrice", "CanAffordSlotPurchase");
}

// Leaves slotIndex_ and slotPrice_ alone, because OnSlotPurchase closes the bubble first and still
// needs both.
void ProducerPopup::SlotPurchaseClosed() {
  SetProperty(canAffordSlotPurchase_, false, "CanAffordSlotPurchase");
  slotPopup_->SetActive(false);
  for (ProducerSlotViewModel* slot : Owner().FindAllInChildren<ProducerSlotViewModel>()) slot->SelectSlot(false);
}

void ProducerPopup::OnSlotPurchase() {
  // A refusal returns before anything is changed, so the bubble stays open with its slot and
  // price.
  if (!ShopExtensions::RequireDiamonds(slotPrice_, "slot_purchase")) return;
  SlotPurchaseClosed();
  MetaEntity& producer = Producer();
  producer.purchasedSlots().list.at(slotIndex_) = true;
  producer.NotifyPurchasedSlotsChanged();
  CurrencyExtensions::SpendCurrency(
      DIAMOND, slotPrice_, CurrencyEventData{fmt::format("purchase_slot_{}", slotIndex_), Properties().configId});
  GameServices::AnalyticsHandler().SendProductionEvent(Properties().configId, producer.level().value, "slot_purchase",
                                                       fmt::format("slot_{}", slotIndex_));
  // This popup subscribes to no entity, so it refreshes the view itself, after the slot is marked
  // and the diamonds are spent.
  producerView_->UpdateContent();
  producerView_->SetVisual();
}

}  // namespace kivo
