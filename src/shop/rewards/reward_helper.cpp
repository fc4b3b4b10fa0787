/*
 * Collects the totals that reward scripts left in a run's return data and turns them into popups,
 * flying objects and follow-up popups for birds. The queued route copies the totals into an action
 * on the chapter queue, which finishes when its popup has closed and its objects have landed. The
 * direct route shows the popup at once from maps that the caller has built. The promised birds are
 * a separate store in the stats, filled here and emptied one by one as chests are opened.
 */
#include "shop/rewards/reward_helper.h"

#include "board/birds/bird_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/util/dbg.h"
#include "screens/popups/properties/bird_info_popup_properties.h"
#include "screens/popups/properties/reward_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "shop/actions/actions.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_control_module.h"

namespace kivo::RewardHelper {
namespace {

template <class Totals>
const Totals& Reported(const FunctionData& data, std::string_view key) {
  // Static, so that the reference returned for a missing key outlives the call.
  static const Totals kNone;
  const Totals* const totals = data.FindReturnData<Totals>(key);
  return totals ? *totals : kNone;
}

void AddAmounts(const auto& totals, RewardDataMap& rewards) {
  for (const auto& [id, amount] : totals) {
    // The entries are shared pointers, so adding to an id that is already present also changes the
    // object for other copies of the map.
    std::shared_ptr<RewardData>& reward = rewards[id];
    if (!reward) reward = std::make_shared<RewardData>();
    reward->amount += amount;
  }
}

bool HasArrived(const RewardEntry& entry) {
  // True for a reward without flying objects. Destroyed ones count as arrived, since they would
  // otherwise hold up the queue for good.
  return std::ranges::all_of(entry.second->flyingObjects,
                             [](const FlyingRecord& data) { return data->isReached || data->isDestroyed; });
}

// Shows the reward popup, and waits until it has closed and everything has flown home.
class RewardsWithPopupAction final : public AbstractAction {
 public:
  RewardsWithPopupAction(const CurrencyTotals& currencies, const BirdTotals& birds, RewardPopupProperties shown)
      : shown_(std::move(shown)) {
    AddAmounts(currencies, shown_.currencies);
    AddAmounts(birds, shown_.birds);
  }

  void Create() override {
    FlyingObjectHelper::CreateFlyingObjects(shown_.currencies, /*createPaused=*/true);
    FlyingObjectHelper::CreateFlyingObjects(shown_.birds, /*createPaused=*/true);
  }

  void Start() override {
    // With nothing to show, no popup is opened and the action ends here.
    if (shown_.currencies.empty() && shown_.birds.empty()) return CompleteAction();
    UIViews::Reward.Show([this](RewardPopupProperties& properties) {
      // The view's own base properties are taken over first, because the assignment of the whole
      // object after it would overwrite them. That copy shares its RewardData with shown_, so
      // Update() watches the same flying objects that the popup holds.
      static_cast<UIPopupProperties&>(shown_) = properties;
      properties = shown_;
    });
  }

  void Update() override {
    const bool isOpen = UIManager::GetModule<UIControlModule>()->PopupLayer().IsActive(UIViews::Reward);
    if (!isOpen && std::ranges::all_of(shown_.currencies, HasArrived) && std::ranges::all_of(shown_.birds, HasArrived))
      CompleteAction();
  }

 private:
  RewardPopupProperties shown_;
};

}  // namespace

void FillRewardDictionaries(const FunctionData& data, CurrencyTotals& currencies, BirdTotals& birds) {
  for (const auto& [id, amount] : Reported<CurrencyTotals>(data, "currencies")) currencies[id] += amount;
  for (const auto& [id, pieces] : Reported<BirdTotals>(data, "birds")) birds[id] += pieces;
}

void FillRewardDataDictionaries(const FunctionData& data, RewardDataMap& currencies, RewardDataMap& birds) {
  AddAmounts(Reported<CurrencyTotals>(data, "currencies"), currencies);
  AddAmounts(Reported<BirdTotals>(data, "birds"), birds);
}

void ShowRewardPopupWithActionAndCreateFlyingObjects(const CurrencyTotals& currencies, const BirdTotals& birds,
                                                     const std::string& title, const std::string& description,
                                                     const std::string& boxId, const std::string& type) {
  RewardPopupProperties shown;
  shown.title = title;
  shown.description = description;
  shown.boxId = boxId;
  shown.type = type;
  ChapterQueue().Push<RewardsWithPopupAction>(currencies, birds, std::move(shown));
}

void ShowRewardPopupAndCreateFlyingObjects(const RewardDataMap& currencies, const RewardDataMap& birds,
                                           const std::string& title, const std::string& description,
                                           const std::function<void(RewardPopupProperties&)>& edit) {
  if (currencies.empty() && birds.empty()) return;
  FlyingObjectHelper::CreateFlyingObjects(currencies, /*createPaused=*/true);
  FlyingObjectHelper::CreateFlyingObjects(birds, /*createPaused=*/true);
  // The captures refer to this call's arguments, so the callback has to run before this function
  // returns. The caller's edit comes last and can override everything set here.
  UIViews::Reward.Show([&](RewardPopupProperties& properties) {
    properties.currencies = currencies;
    properties.birds = birds;
    properties.title = title;
    properties.description = description;
    if (edit) edit(properties);
  });
}

void CheckBirdsAfterReward(const BirdTotals& birds) {
  for (const std::string& id : birds.Keys()) {
    // Judged now, while the queue is being filled, and not when the popup appears.
    const bool canUpgrade = BirdExtensions::CanUpgradeBird(id);
    const bool isNew = ConfigManager::GetMetaEntity(id)->isNewBird();
    Dbg::Log(fmt::format("Bird:{0} canUpgradeBird:{1} isNewBird{2}", id, canUpgrade, isNew));
    if (!canUpgrade && !isNew) continue;
    // The id is captured by value because the action runs later, when the loop variable is gone.
    const auto show = ShowPopupAction::With<BirdInfoPopupProperties>(
        [id](BirdInfoPopupProperties& properties) { properties.birdId = id; });
    ChapterQueue().Push<ShowPopupAction>(std::string(UIViews::BirdInfo.ID()), show);
  }
}

void Present(const FunctionData& run, const std::string& title, const std::string& type) {
  CurrencyTotals currencies;
  BirdTotals birds;
  FillRewardDictionaries(run, currencies, birds);
  // Boxes do not count here: they queued their own popups when they were opened.
  if (currencies.empty() && birds.empty()) return;
  ShowRewardPopupWithActionAndCreateFlyingObjects(currencies, birds, title, "", "", type);
  CheckBirdsAfterReward(birds);
}

void AddBirdRewardToQueue(const std::string& key, const std::string& birdId) {
  // An empty id is refused because the reader of the queue takes an empty string to mean that
  // nothing was promised.
  if (!birdId.empty()) MetaCtx().stats().data.birdRewardQueue[key].push_back(birdId);
}

std::string GetBirdRewardFromQueue(const std::string& key) {
  std::vector<std::string>* const promised = MetaCtx().stats().data.birdRewardQueue.Find(key);
  if (!promised || promised->empty()) return {};
  // Moved out before the erase, which destroys the front element and shifts the others forward.
  std::string first = std::move(promised->front());
  promised->erase(promised->begin());
  return first;
}

RewardInfo GetRewardInfo(const FunctionData& data) {
  // Each loop returns at its first entry, so a run that gave 50 of a currency and 3 bird pieces
  // yields the currency and 50. Boxes are read through the same map type as birds, from id to int.
  for (const auto& [id, amount] : Reported<CurrencyTotals>(data, "currencies")) return {id, amount};
  for (const char* key : {"birds", "boxes"}) {
    for (const auto& [id, count] : Reported<BirdTotals>(data, key)) return {id, static_cast<double>(count)};
  }
  return {};
}

}  // namespace kivo::RewardHelper
