// What the producer shows. Its commands are in producer_commands.cpp.
#include "meta/production/producer_view_model.h"

#include <numeric>

#include "engine/motion/animator.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/pools/engine_object_pool.h"
#include "frame/pools/list_controller.h"
#include "frame/services/game_services.h"
#include "frame/view/sprite_loader.h"
#include "meta/currency/currency_extensions.h"
#include "meta/production/product_view_models.h"
#include "meta/production/production_extensions.h"
#include "screens/popups/production_popups.h"
#include "screens/tutorial/highlight_module.h"
#include "services/game/vfx_service.h"

namespace kivo {
namespace {

// False as long as the meta context has no player level, in which case the purse is not asked.
bool AffordsDiamonds(double price) {
  return MetaCtx().hasPlayerLevel() && CurrencyExtensions::CanAfford(Constants::Currency::DIAMOND, price);
}

}  // namespace

// Ties the names used by the layout to this class. A changed value reaches the screen when
// OnPropertyChanged or SetProperty is called with the same name, so a name changed here must also
// be changed at those calls.
void ProducerViewModel::Describe(Class<ProducerViewModel>& c) {
  using View = ProducerViewModel;
  using Status = ProducerStatus;
  using namespace ProductionText;
  c.Base<ViewModelBase>();
  c.Field("windowTransform", &View::windowTransform_);
  c.Field("slotListController", &View::slotListController_);
  c.Field("productListController", &View::productListController_);
  c.Field("usedSlots", &View::usedSlots_);
  c.Field("emptyUsedSlots", &View::emptyUsedSlots_);

  // Reads the member from status_ on each access, so UpdateContent can replace the whole struct
  // without binding anything again.
  const auto status = [&c](const char* name, auto field) {
    c.Property(name, [field](View& view) { return view.status_.*field; });
  };
  status("Level", &Status::level);
  status("UnlockLevel", &Status::unlockLevel);
  status("UpgradeUnlockLevel", &Status::upgradeUnlockLevel);
  status("IsLocked", &Status::isLocked);
  status("IsReadyToBuild", &Status::isReadyToBuild);
  // The same flag under a second name, as with CanUpgrade below. Both names have to be announced
  // when it changes.
  status("CanBuild", &Status::isReadyToBuild);
  status("IsBuilding", &Status::isBuilding);
  status("IsReady", &Status::isEstablished);
  status("IsProducing", &Status::isProducing);
  status("HasReadyProduct", &Status::hasReadyProduct);
  status("IsUpgradeAvailable", &Status::isUpgradeAvailable);
  status("IsUpgradeUnlocked", &Status::isUpgradeUnlocked);
  status("CanUpgrade", &Status::isUpgradeUnlocked);
  status("CanAffordBuildPrice", &Status::canAffordBuild);
  status("CanAffordUpgrade", &Status::canAffordUpgrade);

  c.Property("Name", &View::name_);
  c.Property("Image", &View::image_);
  c.Property("HasOrderProduct", &View::hasOrderProduct_);
  c.Property("BuildPrice", [](View& view) { return Price(view.status_.buildPrice); });
  c.Property("UpgradePrice", [](View& view) { return Price(view.status_.upgradePrice); });
  c.Property("BuildDuration", &View::buildDuration_);
  c.Property("BuildTimer", &View::buildTimer_);
  // The timer may pass the duration before the build is removed, so the remainder is held at zero.
  c.Property("BuildRemainingTime",
             [](View& view) { return Duration(std::max(0.f, view.buildDuration_ - view.buildTimer_)); });
  c.Property("BuildSpeedUpCost", [](View& view) { return Price(view.buildSpeedUpCost_); });
  c.Property("CanAffordBuildSpeedUpCost", [](View& view) { return AffordsDiamonds(view.buildSpeedUpCost_); });
  c.Property("ProductionImage", &View::productionImage_);
  c.Property("ProductionTime", [](View& view) { return view.craft_.time; });
  c.Property("ProductionDuration", [](View& view) { return view.craft_.duration; });
  c.Property("ProductionRemainingTime", [](View& view) { return Duration(view.craft_.Remaining()); });
  // The rest of the running craft plus the full length of those queued behind it: 20 seconds left
  // and 105 waiting give 125.
  c.Property("TotalTime", [](View& view) { return Duration(view.craft_.Remaining() + view.craft_.waiting); });
  c.Property("ProductSpeedUpCost", [](View& view) { return Price(view.productSpeedUpCost_); });
  c.Property("CanAffordProductSpeedUpCost", [](View& view) { return AffordsDiamonds(view.productSpeedUpCost_); });
  DescribeCommands(c);
}

const ProducerConfigComponent& ProducerViewModel::Config() const {
  return ConfigManager::GetConfig(configId_)->producerConfig();
}

// Can be called again to show another producer. A null id leaves the present one as it is.
// Otherwise the old subscriptions are dropped first, so the card does not go on reacting to the
// former producer.
void ProducerViewModel::Initialize(const Value& producerId) {
  if (producerId.IsNull()) return;
  Destroy();
  configId_ = producerId.ToText();
  producer_ = ConfigManager::GetMetaEntity(configId_);
  subscriptions_.push_back(producer_->SubscribeBuild(this));
  subscriptions_.push_back(producer_->SubscribeBuildRemoved(this));
  subscriptions_.push_back(producer_->SubscribeProduce(this));
  subscriptions_.push_back(producer_->SubscribeReadyProducts(this));
  subscriptions_.push_back(producer_->SubscribeLevel(this));
  // Orders are not part of the producer's record, so the view listens through an entity of its
  // own, which lives until Destroy or the next Initialize.
  gameListener_ = GameCtx().CreateEntity();
  gameListener_->AddAnyOrderListener(this);

  SetProperty(name_, ConfigManager::GetConfig(configId_)->info().name, "Name");
  SetProperty(buildDuration_, Config().buildDuration, "BuildDuration");
  // Must come before Refresh, which plays the state on the animator that is fetched here.
  ShowBuilding();
  Refresh();
}

// With producer_ empty, UpdateContent, OnUpdate and SetVisual return at once. The animator is kept
// on purpose of reuse: the next ShowBuilding uses it to hand the old building back to the pool.
void ProducerViewModel::Destroy() {
  subscriptions_.clear();
  gameListener_.Reset();
  producer_ = {};
}

void ProducerViewModel::OnEnable() {
  ViewModelBase::OnEnable();
  PlayState();
}

// The order matters: SetSlots sorts by the level in status_, which UpdateContent has just renewed.
void ProducerViewModel::Refresh() {
  UpdateContent();
  SetVisual();
}

// Renews the status and everything drawn from it, but leaves the slot and product lists alone.
// Commands call it before they check a price, which is cheaper than a full Refresh.
void ProducerViewModel::UpdateContent() {
  if (!producer_) return;
  status_ = ProducerStatus::Of(*producer_);
  // The background sprite is the configured image name with BG added. All locked producers share
  // one picture.
  image_ = SpriteLoader::GetSprite(status_.isLocked ? "Producers#LockedBG"
                                                    : ConfigManager::GetConfig(configId_)->info().image + "BG");
  OnPropertyChanged("Level", "UnlockLevel", "IsLocked", "BuildPrice", "CanAffordBuildPrice", "UpgradePrice",
                    "IsReadyToBuild", "IsBuilding", "IsReady", "IsProducing", "HasReadyProduct", "IsUpgradeAvailable",
                    "CanAffordUpgrade", "Image", "UpgradeUnlockLevel", "IsUpgradeUnlocked", "CanUpgrade", "CanBuild");
  PlayState();
  OnUpdate();
}

// Follows the running craft. The picture is that of the craft or, with an empty queue, of the
// first finished product. When there is neither, the last picture stays.
void ProducerViewModel::OnUpdate() {
  if (!producer_) return;
  // Replaced even when the queue is empty, so that the commands and TotalTime do not see a craft
  // that has ended.
  craft_ = RunningCraft::Of(*producer_);
  const std::vector<ReadyProductData>& ready = producer_->readyProducts().products;
  if (craft_.productId.empty() && ready.empty()) return;
  const std::string& shown = craft_.productId.empty() ? ready.front().productId : craft_.productId;
  // The sprite is looked up only when the product changes and not on every update.
  if (shown != productionImageId_) {
    productionImageId_ = shown;
    SetProperty(productionImage_, SpriteLoader::GetSprite(ConfigManager::GetConfig(shown)->info().image),
                "ProductionImage");
  }
  // The speed up price is looked up by the id of the running craft, so it cannot be worked out
  // without one.
  if (craft_.productId.empty()) return;
  productSpeedUpCost_ = GetProductSpeedUpCost();
  OnPropertyChanged("ProductionTime", "ProductionRemainingTime", "ProductionDuration", "ProductSpeedUpCost",
                    "CanAffordProductSpeedUpCost", "TotalTime");
}

// Runs as the build timer changes. The price in diamonds is worked out again each time because it
// falls with the time left.
void ProducerViewModel::OnBuild(MetaEntity&, float timer) {
  buildTimer_ = timer;
  buildSpeedUpCost_ = GetBuildSpeedUpCost(timer);
  OnPropertyChanged("BuildTimer", "BuildSpeedUpCost", "CanAffordBuildSpeedUpCost", "BuildRemainingTime");
}

void ProducerViewModel::OnBuildRemoved(MetaEntity&) {
  // The status must be renewed first, since it still says that the producer is being built.
  UpdateContent();
  if (Owner().IsActiveInHierarchy())
    GameServices::VFX().Play(std::string("Prefabs/VFX/ConstructionCompleteVFX"), {0, 0, 0}, &Owner());
}

// Looks only at what is ordered, not at the stock, so the mark stays on while the warehouse
// already holds enough. The RequiredAmount of a product card does subtract the stock.
void ProducerViewModel::CheckOrders() {
  const auto isOrdered = [](const std::string& id) { return ProductionExtensions::AmountOrdered(id) > 0; };
  SetProperty(hasOrderProduct_, std::ranges::any_of(Config().products, isOrdered), "HasOrderProduct");
}

// A producer that is unlocked but not yet built, or still being built, also shows as locked. The
// state is played only if the animator is not in it already, so frequent updates do not restart
// the animation.
void ProducerViewModel::PlayState() {
  const char* const state = status_.isLocked || !status_.isEstablished ? "locked"
                            : status_.isProducing                      ? "busy"
                                                                       : "idle";
  if (animator_ && animator_->State() != state) animator_->Play(state);
}

void ProducerViewModel::ShowBuilding() {
  EngineObjectPool& pool = EngineObjectPool::Instance();
  // The former building goes back to the pool before another is taken, or each Initialize would
  // leave one behind under the window.
  if (animator_) pool.PoolObject(animator_->Owner());
  Object& building = pool.GetObject(Template::Load(ConfigManager::GetConfig(configId_)->prefab().path));
  // A pooled object may keep the parent, position, scale and active flag of its last use, so all
  // four are set again.
  building.SetParent(&*windowTransform_);
  building.SetLocalPosition(Vec3());
  building.SetLocalScale(1);
  building.SetActive(true);
  animator_ = building.Get<Animator>();
}

void ProducerViewModel::SetVisual() {
  if (!producer_) return;
  CheckOrders();
  if (slotListController_) SetSlots();
  if (productListController_) SetProducts();
}

// Crafts, then finished products, fill the usable slots. The slots above its level follow, and those not bought.
void ProducerViewModel::SetSlots() {
  const std::vector<bool>& bought = producer_->purchasedSlots().list;
  std::vector<int> order(bought.size());
  std::iota(order.begin(), order.end(), 0);
  // Usable slots rank 0, bought slots that need a higher producer level 1, and slots not bought 2.
  // The sort is stable, so equal ranks keep their configured order. At level 2, with slots 0, 1
  // and 3 bought and slot 1 needing level 5, the ranks are 0, 1, 2, 0 and the order is 0, 3, 1, 2.
  std::ranges::stable_sort(order, {}, [&](int slot) {
    return !bought[slot] ? 2 : Config().slotUnlockProducerLevels[slot] > status_.level ? 1 : 0;
  });

  using enum ProducerSlotViewModel::Use;
  std::vector<std::pair<std::string, ProducerSlotViewModel::Use>> contents;
  // The list is still empty for the first craft alone, so exactly that one is marked as producing.
  for (const ProduceData& craft : producer_->produce().products)
    contents.emplace_back(craft.productId, contents.empty() ? Producing : InQueue);
  for (const ReadyProductData& ready : producer_->readyProducts().products)
    contents.emplace_back(ready.productId, ReadyToCollect);
  // Brings the contents to one entry per slot, so that order can be read at the same position.
  // Four slots with two crafts and one finished product get one free entry; entries beyond the
  // last slot are cut off.
  contents.resize(order.size(), {"", Free});

  slotListController_->ClearList();
  for (int position = 0; const auto& [productId, use] : contents) {
    auto& slot = slotListController_->AddElement().Instance().Get<ProducerSlotViewModel>();
    // Has to precede SetContent, which reads the producer that is set here.
    slot.Initialize(configId_);
    // The position is the place on screen, while order gives the index of the slot in the
    // configuration.
    slot.SetContent(productId, order[position++], use);
    // Outside the producer's popup, as on a card of the list, the slots take their simple form.
    slot.SetSimpleVersion(!Owner().FindInParents<ProducerPopup>());
  }
}

void ProducerViewModel::SetProducts() {
  productListController_->ClearList();
  for (int index = 0; const std::string& productId : Config().products) {
    ListElementHandle& card = productListController_->AddElement();
    // Lets the card run its own Destroy when the list drops the element, since SetContent has made
    // it a listener.
    card.OnDestroy([](Object& instance) { instance.Get<ProductViewModel>().Destroy(); });
    card.Instance().Get<ProductViewModel>().SetContent(productId, configId_);
    // The ids count from 0 in configured order, so the first card is product_view_model_0
    // whichever producer is shown.
    card.Instance().Get<UIHighlighter>().SetID(fmt::format("product_view_model_{}", index++));
  }
  // Done after the loop, when all the new cards have their ids.
  UIManager::GetModule<HighlightModule>()->RefreshHighlighters();
}

// The position is the place on screen and not the configured slot index. Nothing is checked here:
// the slot list must exist and the position must be below its length.
ProducerSlotViewModel& ProducerViewModel::SlotAt(int position) const {
  return slotListController_->Item(position).Instance().Get<ProducerSlotViewModel>();
}
Object& ProducerViewModel::ProductCardAt(int position) const {
  return productListController_->Item(position).Instance();
}

// The two groups are opposites: one is shown exactly when the other is hidden.
void ProducerViewModel::ShowUsedSlots(bool used) {
  for (const Ref<Object>& slot : usedSlots_) slot->SetActive(used);
  for (const Ref<Object>& slot : emptyUsedSlots_) slot->SetActive(!used);
}

}  // namespace kivo
