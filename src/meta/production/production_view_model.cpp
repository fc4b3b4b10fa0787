/*
 * Works out what the production button shows by going over all producers. Initialize signs up for
 * changes of level, gold, queues and ready products, and each of these runs Survey again. Survey
 * clears the findings and lets Consider add those of one producer at a time. Between surveys
 * OnUpdate moves only the clock of the chosen craft.
 */
#include "meta/production/production_view_model.h"

#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/view/sprite_loader.h"

namespace kivo {

void ProductionViewModel::Describe(Class<ProductionViewModel>& c) {
  using View = ProductionViewModel;
  c.Base<ViewModelBase>();
  c.Property("UnlockLevel", &View::unlockLevel_);
  c.Property("IsProductionAvailable", &View::isProductionAvailable_);
  c.Property("CanBuildProducer", &View::canBuild_);
  // Building goes before upgrading, so the two are never reported together.
  c.Property("CanUpgradeProducer", [](View& view) { return view.canUpgrade_ && !view.canBuild_; });
  c.Property("HasReadyToCompleteProduct", &View::hasReadyProduct_);
  c.Property("IsProducing", [](View& view) { return static_cast<bool>(view.soonest_); });
  c.Property("ProductImage", &View::productImage_);
  c.Property("ProductTimer", [](View& view) { return view.craft_.time; });
  c.Property("ProductDuration", [](View& view) { return view.craft_.duration; });
  c.Property("ProductRemainingTime", [](View& view) { return ProductionText::Duration(view.craft_.Remaining()); });
}

void ProductionViewModel::Initialize(const Value&) {
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyPlayerLevelListener(this);
  metaListener_->AddAnyProduceListener(this);
  metaListener_->AddAnyReadyProductsListener(this);
  // The next line subscribes before it assigns, so without this a repeated Initialize would hold
  // two subscriptions for a moment.
  gold_ = {};
  gold_ = ConfigManager::GetMetaEntity(Constants::Currency::GOLD)->SubscribeCurrency(this);
  // Must precede Survey, which compares the player's level with it.
  SetProperty(unlockLevel_, ConfigCtx().productionConfig().unlockLevel, "UnlockLevel");
  Survey();
}

void ProductionViewModel::Destroy() {
  metaListener_.Reset();
  gold_ = {};
}

void ProductionViewModel::Survey() {
  if (!MetaCtx().hasPlayerLevel()) return;  // between two worlds
  isProductionAvailable_ = MetaCtx().playerLevel().currentLevel >= unlockLevel_;
  // Consider can only turn these on, so they have to start as false.
  canBuild_ = canUpgrade_ = hasReadyProduct_ = false;
  soonest_ = {};
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::Producer)) Consider(producer);
  if (soonest_) productImage_ = SpriteLoader::GetSprite(ConfigManager::GetConfig(craft_.productId)->info().image);
  // The timer and the remaining time are missing here because OnUpdate announces them.
  OnPropertyChanged("IsProductionAvailable", "CanBuildProducer", "CanUpgradeProducer", "HasReadyToCompleteProduct",
                    "IsProducing", "ProductDuration", "ProductImage");
}

void ProductionViewModel::Consider(MetaEntity& producer) {
  const ProducerStatus status = ProducerStatus::Of(producer);
  // Counted before the return below, since a producer still to be built is not established.
  canBuild_ |= status.isReadyToBuild && status.canAffordBuild;
  if (!status.isEstablished) return;
  canUpgrade_ |= status.isUpgradeUnlocked && status.canAffordUpgrade;
  hasReadyProduct_ |= status.hasReadyProduct;
  const RunningCraft craft = RunningCraft::Of(producer);
  // On a tie the producer found first stays. With 20 seconds left on the chosen craft, one with 35
  // is passed over and one with 12 replaces it.
  if (!status.isProducing || (soonest_ && craft.Remaining() >= craft_.Remaining())) return;
  soonest_ = producer;
  craft_ = craft;
}

void ProductionViewModel::OnUpdate() {
  if (!soonest_ || soonest_->produce().products.empty()) return;
  // Only the time is copied. When the front craft changes, ProduceSystem notifies and Survey picks
  // the product and duration anew.
  craft_.time = soonest_->produce().products.front().timer;
  OnPropertyChanged("ProductTimer", "ProductRemainingTime");
}

}  // namespace kivo
