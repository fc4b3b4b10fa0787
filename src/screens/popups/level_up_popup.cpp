/*
 * Collects the levels gained, shows the plant, the capacity and the rewards that go with them, and
 * follows up when the popup closes. Setting the properties records a level in gained_, and
 * appearing then derives the bound values and builds the reward cards from that record and the
 * properties. Disappearing collects the cards first and then queues the follow-up steps for the
 * recorded levels, so gained_ has to last until then.
 */
#include "screens/popups/level_up_popup.h"

#include "board/field/board_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/pools/list_controller.h"
#include "meta/level/level_up_steps.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/viewmodels/reward_view_model.h"

namespace kivo {
namespace {

// The templates of the reward list.
constexpr int kCurrencyCard = 0, kBirdCard = 1;

// Returns the first plant of the current world whose unlock level equals the given one, or an
// empty reference if there is none, so callers must test the result. Further plants of the same
// level are not reported.
ConfigEntityRef PlantUnlockedAt(int level) {
  for (const std::string& id : WorldHelper::GetCurrentWorldPlants()) {
    if (ConfigEntityRef plant = ConfigManager::GetConfig(id); plant->plantConfig().unlockLevel == level) return plant;
  }
  return {};
}

// The farm has a framing of its own, and restores the board's when it is left.
void FrameBoard() {
  if (GameCtx().isMetaFarmState()) return;
  GameCtx().cameraEntity()->ReplaceOrtographicSize(BoardHelper::GetCameraSize(MetaCtx().playerLevel().currentLevel));
}

}  // namespace

void LevelUpPopup::Describe(Class<LevelUpPopup>& c) {
  c.Base<UIPopup>();
  c.Field("rewardList", &LevelUpPopup::rewardList_);
  c.Property("Level", &LevelUpPopup::Level);
  c.Property("PlantId", &LevelUpPopup::plantId_);
  c.Property("PlantName", &LevelUpPopup::plantName_);
  c.Property("HasPlant", &LevelUpPopup::hasPlant_);
  c.Property("OldCapacity", &LevelUpPopup::oldCapacity_);
  c.Property("NewCapacity", &LevelUpPopup::newCapacity_);
  c.Property("HasCapacityIncreased", [](LevelUpPopup& popup) { return popup.newCapacity_ > popup.oldCapacity_; });
  c.Property("HasLandExtended", &LevelUpPopup::hasLandExtended_);
  c.Property("HasBox", [](LevelUpPopup&) { return false; });  // a level pays keys, never the chest itself
  c.Property("HasReward", [](LevelUpPopup& popup) { return !popup.rewards_.empty(); });
  c.Property("Rewards", &LevelUpPopup::rewards_);
}

void LevelUpPopup::OnPropertiesSet() {
  // A popup that is closed or closing starts a new record, while an open one adds to it. Reaching
  // level 7 records {7}; reaching 8 before it closes makes that {7, 8}.
  if (!IsActive() || IsDisappearing()) gained_.clear();
  gained_.push_back({MetaCtx().playerLevel().currentLevel, Properties().birds});
  OnPropertyChanged("Level");
}

void LevelUpPopup::OnBeforeAppear() {
  const ConfigEntityRef plant = PlantUnlockedAt(Level());
  if (plant) {
    SetProperty(plantId_, plant->uniqueId().id, "PlantId");
    SetProperty(plantName_, plant->info().name, "PlantName");
  }
  // Without a new plant, plantId_ and plantName_ keep their earlier values, so hasPlant_ must be
  // checked before either is used.
  SetProperty(hasPlant_, static_cast<bool>(plant), "HasPlant");

  // Compares the board's limit one level down with the limit now: for level 8 these are the limits
  // of levels 7 and 8. HasCapacityIncreased is computed from the pair, so it is announced along
  // with them.
  oldCapacity_ = BoardHelper::GetBoardLevelData(Level() - 1).limit;
  newCapacity_ = BoardHelper::GetBoardLevelData(Level()).limit;
  hasLandExtended_ = !PlayerLevelHelper::IsLevelMaxed();
  OnPropertyChanged("OldCapacity", "NewCapacity", "HasCapacityIncreased", "HasLandExtended", "HasBox");
  ListRewards();
}

void LevelUpPopup::ListRewards() {
  rewards_.clear();
  const auto add = [this](const std::string& id, double amount, int card) {
    const RewardEntry entry{id, std::make_shared<RewardData>(RewardData{amount, {}})};
    // The flying object is created paused, so that it waits while the popup is read; the cards are
    // collected when the popup closes.
    FlyingObjectHelper::CreateFlyingObject(entry, /*createPaused=*/true);
    rewards_.push_back({entry, card});
  };
  for (const auto& [id, amount] : Properties().currencies) add(id, amount, kCurrencyCard);
  for (const auto& [id, pieces] : Properties().birds) add(id, pieces, kBirdCard);
  OnPropertyChanged("HasReward", "Rewards");
}

// Gathers the cards afresh on each call. The pointers refer to the list's own instances, so use
// them at once and do not keep them across a rebuild of the list.
std::vector<RewardViewModel*> LevelUpPopup::Cards() const {
  std::vector<RewardViewModel*> cards;
  for (int i = 0; i < rewardList_->Length(); ++i)
    cards.push_back(&rewardList_->Item(i).Instance().Get<RewardViewModel>());
  return cards;
}

void LevelUpPopup::OnAfterAppear() {
  FrameBoard();
  for (RewardViewModel* card : Cards()) card->AnimateContent(true);
}

void LevelUpPopup::OnBeforeDisappear() {
  FrameBoard();  // it can be closed before it has fully appeared
  for (RewardViewModel* card : Cards()) card->Collect();
  QueueCelebration();
}

// Runs through the follow-up in a fixed order: birds, plant, land, tutorial, butterfly check and,
// last, the review prompts. Birds, tutorial and prompts are handled once per recorded level, the
// others once per closing.
void LevelUpPopup::QueueCelebration() const {
  for (const auto& [level, birds] : gained_) {
    // The farm's introduction has that level to itself.
    if (level != MetaCtx().dynamicConstants().metaFarmUnlockLevel) RewardHelper::CheckBirdsAfterReward(birds);
  }
  if (hasPlant_) LevelUpSteps::QueueNewPlant(plantId_);
  // Passes the level held before the first gain: with 7 and 8 recorded this is 6, so one extension
  // starts from the land as it was before both.
  if (hasLandExtended_) LevelUpSteps::QueueLandExtension(gained_.front().level - 1);
  for (const GainedLevel& gained : gained_) LevelUpSteps::TutorialCheck(gained.level);
  LevelUpSteps::QueueButterflyCheck();
  for (const GainedLevel& gained : gained_) LevelUpSteps::QueueReviewPrompt(gained.level);
}

}  // namespace kivo
