// What the player can do with a producer.
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/pools/list_controller.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/production/producer_view_model.h"
#include "meta/production/product_view_models.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/popups/properties/producer_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/vfx_service.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

using Constants::Currency::DIAMOND;
using Constants::Currency::GOLD;
using namespace ProductionViews;

// An inactive view gets no effect, so a command that runs while its card is hidden changes the
// data without playing anything.
void Sparkle(Object& view, float height) {
  if (view.IsActiveInHierarchy())
    GameServices::VFX().Play(std::string("Prefabs/VFX/ProducerUpgradeVFX"), {0, height, 0}, &view);
}

// Sends both list notifications by hand. The speed up edits the two vectors in place, which tells
// no listener, so this is the point where the slots get redrawn. An empty reference is ignored,
// because the call may come from a flight that lands later.
void AnnounceLists(const MetaEntityRef& producer) {
  if (!producer) return;
  producer->NotifyProduceChanged();
  producer->NotifyReadyProductsChanged();
}

}  // namespace

void ProducerViewModel::DescribeCommands(Class<ProducerViewModel>& c) {
  c.Action("OnButtonClick", &ProducerViewModel::OnButtonClick);
  // The view's "OnBuild" is the player's command Build. The method named OnBuild is the listener
  // that receives the build timer, so the two must not be swapped here.
  c.Action("OnBuild", &ProducerViewModel::Build);
  c.Action("OnBuildSpeedUp", &ProducerViewModel::OnBuildSpeedUp);
  c.Action("OnUpgrade", &ProducerViewModel::OnUpgrade);
  c.Action("OnLockedUpgrade", &ProducerViewModel::OnLockedUpgrade);
  c.Action("OnProductSpeedUp", &ProducerViewModel::OnProductSpeedUp);
  c.Action("OnCollect", &ProducerViewModel::OnCollect);
  c.Action("ActivateUsedSlot", [](ProducerViewModel& view) { view.ShowUsedSlots(true); });
  c.Action("ResetUsedSlot", [](ProducerViewModel& view) { view.ShowUsedSlots(false); });
}

// Reads the level from the producer at the moment of the call, so an event sent after a level
// change carries the new level. Needs producer_ to be set.
void ProducerViewModel::Report(const char* type, const std::string& productId) const {
  GameServices::AnalyticsHandler().SendProductionEvent(configId_, producer_->level().value, type, productId);
}

void ProducerViewModel::OnButtonClick() {
  if (status_.isEstablished) UIViews::Producer.Show([id = configId_](ProducerPopupProperties& p) { p.configId = id; });
}

void ProducerViewModel::Build() {
  // The status is a snapshot, and gold can change without this view being told, so it is taken
  // again before the price is checked and charged.
  UpdateContent();
  if (!status_.isReadyToBuild) return;
  if (!status_.canAffordBuild) return Refuse("Not enough \ngold!");
  CurrencyExtensions::SpendCurrency(GOLD, status_.buildPrice, CurrencyEventData{"producer_build", configId_});
  // The build starts with its timer at zero. The UpdateContent below then clears isReadyToBuild,
  // so a second tap ends at the first check and is not charged.
  producer_->AddBuild(0);
  Report("build");
  TutorialEvents::ProductionBuildingStarted.SendEvent();
  UpdateContent();
}

// The first producer, with which the player learns, is finished for nothing.
double ProducerViewModel::GetBuildSpeedUpCost(float timer) const {
  // The price falls in step with the time left. With a speedUpCost of 10, a duration of 60 and a
  // timer of 45 it is 10 * 15 / 60 = 2.5. The max keeps it at zero once the timer has passed the
  // duration.
  return configId_ == "qm_bakery" ? 0 : Config().speedUpCost * std::max(0.f, buildDuration_ - timer) / buildDuration_;
}

void ProducerViewModel::OnBuildSpeedUp() {
  if (!producer_->hasBuild()) return;
  // Worked out once, so the amount that is checked is the amount that is spent.
  const double price = GetBuildSpeedUpCost(producer_->build().timer);
  if (!ShopExtensions::RequireDiamonds(price, "producer_build_speed_up")) return;
  CurrencyExtensions::SpendCurrency(DIAMOND, price, CurrencyEventData{"producer_build_speed_up", configId_});
  // Only moves the timer to its end. The build component stays for now, and OnBuildRemoved updates
  // the card when it is taken away.
  producer_->build().timer = buildDuration_;
  TutorialEvents::ProductionBuildingEstablished.SendEvent();
  Report("build_speed_up");
  Sparkle(Owner(), 0);
}

void ProducerViewModel::OnUpgrade() {
  UpdateContent();
  if (!status_.isUpgradeUnlocked) return;
  if (!status_.canAffordUpgrade) return ShopExtensions::ShowNotEnough(GOLD);
  CurrencyExtensions::SpendCurrency(GOLD, status_.upgradePrice, CurrencyEventData{"upgrade_producer", configId_});
  // The price charged above is the entry at the current level: at level 2 the player pays
  // upgradeCosts[2] and reaches level 3. Report comes after this line and so sends the new level.
  producer_->ReplaceLevel(status_.level + 1);
  Report("upgrade");
  TutorialEvents::ProducerUpgraded.SendEvent();
  UpdateContent();
}

void ProducerViewModel::OnLockedUpgrade() {
  Refuse(fmt::format("Unlocks at \nlevel {0}!", status_.upgradeUnlockLevel));
}

// The player's very first one is free.
double ProducerViewModel::GetProductSpeedUpCost() const {
  // The count is raised at the end of OnProductSpeedUp, so only the first use is free. After that
  // the price is the unfinished share of the craft: a speedUpCost of 8 with 30 of 120 seconds left
  // gives 2. The lookup needs a product in craft_, which OnUpdate checks before it calls this.
  if (MetaCtx().stats().data.productSpeedUpCount == 0) return 0;
  return ConfigManager::GetConfig(craft_.productId)->productConfig().speedUpCost *
         (craft_.Remaining() / craft_.duration);
}

void ProducerViewModel::OnProductSpeedUp() {
  // Brings craft_ and the price up to this moment. With an empty queue the price is not renewed,
  // so the empty productId has to be tested before the price is used.
  OnUpdate();
  // A copy, because craft_ is replaced whenever the view updates, and the id is needed until the
  // end of the command.
  const std::string productId = craft_.productId;
  if (productId.empty() || !ShopExtensions::RequireDiamonds(productSpeedUpCost_, "product_speed_up")) return;
  CurrencyExtensions::SpendCurrency(DIAMOND, productSpeedUpCost_, CurrencyEventData{"speed_up_product", productId});
  // Both lists are edited in place, so the slots keep showing the old order until AnnounceLists
  // runs. SpeedUpAnimation relies on that to know what each slot held.
  std::vector<ProduceData>& queue = producer_->produce().products;
  queue.erase(queue.begin());
  producer_->readyProducts().products.push_back({productId});
  SpeedUpAnimation(productId);
  TutorialEvents::CraftEnded.SendEvent();
  Report("speed_up_product", productId);
  ++MetaCtx().stats().data.productSpeedUpCount;
  Sparkle(Owner(), 200);
}

// Everything moves up one slot, and the finished product goes to the end. The slots are redrawn when it lands.
void ProducerViewModel::SpeedUpAnimation(const std::string& productId) {
  constexpr int kSpeedPerSlot = 250;
  // The move leaves the total unchanged, so this is the slot where the finished product ends up.
  // With two crafts left and one ready product the total is 3 and last is 2.
  const int last =
      static_cast<int>(producer_->produce().products.size() + producer_->readyProducts().products.size()) - 1;
  // Nothing can fly when the product is alone, when there is no slot list or when the target lies
  // beyond the slots. The lists are then announced at once, or the slots would stay out of date.
  if (last == 0 || !slotListController_ || last >= slotListController_->Length()) return AnnounceLists(producer_);
  SlotAt(0).FakeReset();
  for (int position = 1; position < slotListController_->Length(); ++position) {
    ProducerSlotViewModel& slot = SlotAt(position);
    if (!slot.HasProduct()) continue;
    slot.FakeReset();
    // The product id is read after FakeReset, so FakeReset must leave it in place.
    const auto step = Flight(slot.GetProductId(), slot.Owner(), SlotAt(position - 1).Owner());
    step->speed = kSpeedPerSlot;
    FlyingObjectHelper::Launch(step);
  }
  const auto finished = Flight(productId, SlotAt(0).Owner(), SlotAt(last).Owner());
  // The speed grows with the distance, so with evenly spaced slots this flight takes about as long
  // as the single steps. For last = 3 it is 750.
  finished->speed = last * kSpeedPerSlot;
  finished->isDown = true;
  // Holds the producer and not this view, so the callback does not depend on the view still being
  // there when the flight lands.
  finished->onReached = [producer = producer_] { AnnounceLists(producer); };
  FlyingObjectHelper::Launch(finished);
}

void ProducerViewModel::OnCollect() {
  TutorialEvents::ProductCollected.SendEvent();
  // The flights start from what the slots show now, so they must be launched before the list is
  // emptied and the slots are redrawn.
  for (int position = 0; slotListController_ && position < slotListController_->Length(); ++position)
    SlotAt(position).CollectAnimation();
  for (const ReadyProductData& ready : producer_->readyProducts().products)
    WarehouseExtensions::AddToWarehouse(ready.productId, 1);
  // Comes last, because the loop above reads this very list. The replacement reaches
  // OnReadyProducts, which refreshes the card.
  producer_->ReplaceReadyProducts({});
}

}  // namespace kivo
