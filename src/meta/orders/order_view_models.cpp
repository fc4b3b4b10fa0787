/*
 * Feeds the order cards from the game state. Initialize copies what stays fixed for an order, and
 * warehouse changes then refresh whether it can be filled. A tap only marks the order with
 * CompleteOrder or opens a popup; the card itself takes no goods and pays nothing. Each
 * requirement feeds a view model of its own, which tracks the stock of one item and whether a
 * producer has it queued. Stock updates stop once the order is marked Destroyed, so the card keeps
 * its last look.
 */
#include "meta/orders/order_view_models.h"

#include "board/input/input_extensions.h"
#include "core/singleton.h"
#include "engine/input/input.h"
#include "frame/config/config_manager.h"
#include "frame/util/random_utils.h"
#include "frame/view/sprite_loader.h"
#include "meta/orders/complete_order_system.h"
#include "meta/production/production_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/producer_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "services/game/number_extensions.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

// In world units above a card's pivot: where its first line ends and the second begins.
constexpr float kSecondLineTop = 1;
constexpr int kLongCount = 100;

bool IsQueued(const std::string& productId) {
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Producer, MetaMatcher::Produce))) {
    const auto& queue = producer.produce().products;
    if (std::ranges::find(queue, productId, &ProduceData::productId) != queue.end()) return true;
  }
  return false;
}

}  // namespace

void OrderViewModel::Describe(Class<OrderViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("CanComplete", &OrderViewModel::canComplete_);
  c.Property("IsRichTrader", &OrderViewModel::isRichTrader_);
  c.Property("IsProductOrder", &OrderViewModel::isProductOrder_);
  c.Property("IsStacked", &OrderViewModel::IsStacked);
  c.Property("Image", &OrderViewModel::image_);
  c.Property("CostCurrency", &OrderViewModel::costCurrency_);
  c.Property("CurrencyIcon", &OrderViewModel::currencyIcon_);
  c.Property("Reward", &OrderViewModel::reward_);
  c.Property("Requirements", &OrderViewModel::requirements_);
  c.Action("CompleteOrder", &OrderViewModel::CompleteOrder);
}

void OrderViewModel::Initialize(const Value& arg) {
  const GameEntityRef& order = arg.As<GameEntityRef>();
  uniqueId_ = order->uniqueId().id;
  isRichTrader_ = order->isRichTrader();
  isProductOrder_ = order->isProduct();
  costCurrency_ = WorldHelper::GetCurrentWorldCurrency();
  currencyIcon_ = SpriteLoader::GetSprite(ConfigManager::GetConfig(costCurrency_)->info().image);
  reward_ = NumberExtensions::FormatString(order->order().goldReward);
  OnPropertyChanged("IsRichTrader", "IsProductOrder", "CostCurrency", "CurrencyIcon", "Reward");
  ShowCustomer();
  ShowRequirements(order);
  // The old subscription goes first, because a plain assignment would create the new one while the
  // old still stood. CheckWarehouse then sets the first state without waiting for a change.
  warehouseChanges_ = {};
  warehouseChanges_ = MetaCtx().warehouseEntity()->SubscribeWarehouse(this);
  CheckWarehouse();
}

void OrderViewModel::Destroy() {
  warehouseChanges_ = {};
  requirements_.clear();
}

void OrderViewModel::ShowCustomer() {
  const auto& world = WorldHelper::GetCurrentWorldConfigEntity().worldConfig();
  // The number is picked at each initialisation and not stored with the order, so the same order
  // may come back with another face. A rich trader's picture ignores it.
  const int customer = RandomUtils::Int(1, world.customerCount + 1);
  SetProperty(image_,
              SpriteLoader::GetSprite(world.customerImage + (isRichTrader_ ? "Rich" : std::to_string(customer))),
              "Image");
}

void OrderViewModel::ShowRequirements(const GameEntityRef& order) {
  requirements_.clear();
  for (const auto& [id, count] : order->order().requirements) {
    // An item with a zero count gets no line, and so does not count in IsStacked either.
    if (count > 0) requirements_.push_back({order, id, count});
  }
  OnPropertyChanged("IsStacked", "Requirements");
}

// Two items with short counts fit side by side; but products are told apart by the height of the tap.
bool OrderViewModel::IsStacked() const {
  const auto isLong = [](const OrderRequirement& item) { return item.count >= kLongCount; };
  // One item or none never stacks, and three or more always do. Two plants wanting 40 and 99 stand
  // side by side, while 40 and 100 are stacked, since kLongCount itself is already long.
  if (requirements_.size() != 2) return requirements_.size() > 2;
  return isProductOrder_ || std::ranges::any_of(requirements_, isLong);
}

void OrderViewModel::CheckWarehouse() {
  if (const GameEntityRef order = GameCtx().GetEntityWithUniqueId(uniqueId_)) {
    // The customer who has just been served goes away content, though the barn is emptier now.
    if (!order->isDestroyed())
      SetProperty(canComplete_, CompleteOrderSystem::IsAllRequirementsSatisfied(order->order().requirements),
                  "CanComplete");
  }
}

void OrderViewModel::CompleteOrder() {
  const GameEntityRef order = GameCtx().GetEntityWithUniqueId(uniqueId_);
  if (!order) return;
  // The check for CompleteOrder keeps a second tap from adding the component again while it is
  // still there. Such a tap on a product order goes on to the next branch, which ends quietly when
  // nothing is missing. A plant order that cannot be filled ignores the tap.
  if (canComplete_ && !order->hasCompleteOrder())
    order->AddCompleteOrder(FlyingObjectHelper::ViewportPointOf(Owner()));
  else if (order->isProduct())
    OpenProducerOfMissing(order->order().requirements);
}

void OrderViewModel::OpenProducerOfMissing(const OrderRequirements& requirements) const {
  std::vector<std::string> missing;
  for (const auto& [id, count] : requirements) {
    if (WarehouseExtensions::CountInWarehouse(id) < count) missing.push_back(id);
  }
  if (missing.empty()) return;

  const Vec3 pointer =
      InputExtensions::GetWorldPosition(*GameCtx().cameraEntity(), Singleton<Input>().PointerPosition());
  // The height matters only when two or more products are missing. On a card at y = 5, a tap at 6
  // or lower picks the second missing product and a higher one the first.
  const bool wantsSecond = missing.size() > 1 && pointer.y <= Owner().Position().y + kSecondLineTop;
  const std::string producerId = ProductionExtensions::GetProducerIdFromProduct(missing[wantsSecond ? 1 : 0]);
  if (producerId.empty()) return;
  if (!ConfigManager::GetMetaEntity(producerId)->isEstablished()) return UIViews::Production.Show();
  UIViews::Producer.Show([producerId](ProducerPopupProperties& popup) { popup.configId = producerId; });
}

void OrderRequirementViewModel::Describe(Class<OrderRequirementViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("ObjectId", &OrderRequirementViewModel::objectId_);
  c.Property("CurrentAmount", &OrderRequirementViewModel::currentAmount_);
  c.Property("RequiredAmount", &OrderRequirementViewModel::requiredAmount_);
  c.Property("CanComplete", &OrderRequirementViewModel::canComplete_);
  c.Property("IsProducing", &OrderRequirementViewModel::isProducing_);
}

void OrderRequirementViewModel::Initialize(const Value& arg) {
  const auto& requirement = arg.As<OrderRequirement>();
  order_ = requirement.order;
  requiredAmount_ = requirement.count;
  // The id must be set before UpdateAmounts, which counts the stock by it. CheckProduction comes
  // last, since it reads the canComplete_ found there.
  SetProperty(objectId_, requirement.itemId, "ObjectId");
  UpdateAmounts();

  // The produce listeners are not tied to one producer, so they sit on an entity of this view
  // model's own, which Destroy resets.
  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyProduceListener(this);
  listener_->AddAnyProduceRemovedListener(this);
  warehouseChanges_ = {};
  warehouseChanges_ = MetaCtx().warehouseEntity()->SubscribeWarehouse(this);
  CheckProduction();
}

void OrderRequirementViewModel::Destroy() {
  order_ = {};
  objectId_.clear();
  currentAmount_ = requiredAmount_ = 0;
  canComplete_ = false;
  OnPropertyChanged("ObjectId", "CurrentAmount", "RequiredAmount", "CanComplete");
  warehouseChanges_ = {};
  listener_.Reset();
}

void OrderRequirementViewModel::UpdateAmounts() {
  // Freezes the amounts once the order is done, so that goods leaving the barn do not turn a
  // filled line back into a short one.
  if (!order_.IsEnabled() || order_->isDestroyed()) return;
  currentAmount_ = WarehouseExtensions::CountInWarehouse(objectId_);
  canComplete_ = currentAmount_ >= requiredAmount_;
  OnPropertyChanged("CurrentAmount", "RequiredAmount", "CanComplete");
}

void OrderRequirementViewModel::CheckProduction() {
  // An item with enough stock does not show as being made, even when more of it is queued.
  SetProperty(isProducing_, !canComplete_ && IsQueued(objectId_), "IsProducing");
}

void CustomerViewModel::Describe(Class<CustomerViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Sprite", &CustomerViewModel::sprite_);
}

void CustomerViewModel::Initialize(const Value& arg) {
  SetProperty(sprite_, SpriteLoader::GetSprite(fmt::format("Customers#Customer{}", arg.As<int>())), "Sprite");
}

}  // namespace kivo
