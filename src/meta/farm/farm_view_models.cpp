/*
 * Turns the state of the farm into properties that the UI binds to. The progress model subscribes
 * in Initialize, rereads everything in SetContent on a change and then announces the properties by
 * name. A row of the set list subscribes to nothing: it is given a set number, copies the current
 * and the last set level, and its getters work out the row's state by comparing the three.
 */
#include "meta/farm/farm_view_models.h"

#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "meta/currency/currency_extensions.h"
#include "meta/farm/farm_extensions.h"
#include "screens/popups/farm_popups.h"

namespace kivo {
namespace {

using namespace FarmExtensions;

// The price is asked for at the building's present level. Having the stars is not enough:
// CanBeRaised must agree too.
bool CanBeBought(const std::string& buildingId) {
  const double price =
      GetRequiredStarForTheBuilding(buildingId, ConfigManager::GetMetaEntity(buildingId)->level().value);
  return CanBeRaised(buildingId) && CurrencyExtensions::CanAfford(Constants::Currency::STAR, price);
}

}  // namespace

void MetaFarmViewModel::Describe(Class<MetaFarmViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("FarmLevel", &MetaFarmViewModel::farmLevel_);
  c.Property("FarmSetLevel", &MetaFarmViewModel::farmSetLevel_);
  c.Property("IsFarmCompleted", &MetaFarmViewModel::isFarmCompleted_);
  c.Property("CurrentProgress", &MetaFarmViewModel::currentProgress_);
  c.Property("RequiredProgress", &MetaFarmViewModel::requiredProgress_);
  c.Property("IsLastReward", &MetaFarmViewModel::isLastReward_);
  c.Property("CanUpgrade", &MetaFarmViewModel::canUpgrade_);
  c.Property("UnlockLevel", &MetaFarmViewModel::unlockLevel_);
  c.Property("IsLocked", &MetaFarmViewModel::isLocked_);
}

// Starting with Destroy keeps a second call from doubling the subscriptions. Without a farm entity
// nothing is subscribed and the fields stay as they are.
void MetaFarmViewModel::Initialize(const Value&) {
  Destroy();
  if (!MetaCtx().isFarm()) return;
  subscriptions_.push_back(MetaCtx().farmEntity()->SubscribePiece(this));
  subscriptions_.push_back(MetaCtx().farmEntity()->SubscribeSetLevel(this));
  subscriptions_.push_back(ConfigManager::GetMetaEntity(Constants::Currency::STAR)->SubscribeCurrency(this));
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyPlayerLevelListener(this);
  SetContent();
}

void MetaFarmViewModel::Destroy() {
  subscriptions_.clear();
  metaListener_.Reset();
}

void MetaFarmViewModel::SetContent() {
  MetaEntity& farm = *MetaCtx().farmEntity();
  farmLevel_ = farm.level().value;
  farmSetLevel_ = farm.setLevel().value;
  currentProgress_ = farm.piece().value;
  requiredProgress_ = GetRequiredUpgrade();
  isFarmCompleted_ = IsFarmMaxedOut();
  isLastReward_ = farmSetLevel_ == GetMaxSetLevel();
  // One building that can be raised and paid for is enough; a set without buildings gives false.
  canUpgrade_ = std::ranges::any_of(GetCurrentFarmSetEntity().farmSetConfig().buildings, CanBeBought);
  // Until there is a player level, both lock fields keep what they had, at first 0 and false. With
  // an unlock level of 6, a player at 5 is locked out and one at 6 is not.
  if (MetaCtx().hasPlayerLevel()) {
    unlockLevel_ = GetStarUnlockLevel();
    isLocked_ = MetaCtx().playerLevel().currentLevel < unlockLevel_;
  }
  OnPropertyChanged("CurrentProgress", "RequiredProgress", "FarmLevel", "FarmSetLevel", "IsFarmCompleted",
                    "IsLastReward", "CanUpgrade", "UnlockLevel", "IsLocked");
}

void MetaFarmRewardViewModel::Describe(Class<MetaFarmRewardViewModel>& c) {
  using Row = MetaFarmRewardViewModel;
  c.Base<ViewModelBase>();
  c.Property("SetLevel", &Row::setLevel_);
  // With current_ at 4, row 3 is completed, row 4 active and row 5 locked, so exactly one of these
  // three getters is true.
  c.Property("IsLocked", [](Row& row) { return row.setLevel_ > row.current_; });
  c.Property("IsActive", [](Row& row) { return row.setLevel_ == row.current_; });
  c.Property("IsCompleted", [](Row& row) { return row.setLevel_ < row.current_; });
  c.Property("IsLastReward", [](Row& row) { return row.setLevel_ == row.last_; });
  c.Property("IsStandardReward", [](Row& row) { return row.setLevel_ != row.last_; });
  // False for rows 1, 6, 11 and so on, the first of each five.
  c.Property("CanShowLine", [](Row& row) { return row.setLevel_ % 5 != 1; });
  c.Action("OnButtonClick", &Row::OnButtonClick);
}

void MetaFarmRewardViewModel::SetContent(int setLevel) {
  setLevel_ = setLevel;
  current_ = MetaCtx().farmEntity()->setLevel().value;
  last_ = GetMaxSetLevel();
  OnPropertyChanged("SetLevel", "IsLocked", "IsActive", "IsCompleted", "IsLastReward", "IsStandardReward",
                    "CanShowLine");
}

// A row that has no MetaFarmSetInfoPopup among its parents ignores the tap.
void MetaFarmRewardViewModel::OnButtonClick() {
  if (auto* popup = Owner().FindInParents<MetaFarmSetInfoPopup>()) popup->OpenPopup(setLevel_, Owner());
}

}  // namespace kivo
