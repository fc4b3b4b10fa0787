/*
 * Reacts to changes of currency and, when there is enough experience, moves the player up one
 * level. A run spends the price, raises the level, asks for a larger board, sets the plants'
 * locks, then pays and shows the reward. The price and the reward both come from the row of the
 * level being left.
 */
#include "meta/level/player_level_up_system.h"

#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/script/kivo_script.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/level_up_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/effect_handler_service.h"
#include "shop/rewards/reward_helper.h"

namespace kivo {
namespace {

using Constants::Currency::XP;

// With `level` at 6, a plant that unlocks at 6 is open and one at 7 is locked. The loop walks a
// snapshot, so setting the flag cannot disturb the group under iteration.
void LockPlantsAbove(int level) {
  for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::Plant).Snapshot()) {
    plant.setLocked(level < ConfigManager::GetConfig(plant.uniqueId().id)->plantConfig().unlockLevel);
  }
}

void SetRewardAndOpenPopup(int levelLeft) {
  const PlayerLevelData& row = PlayerLevelHelper::GetLevelData(levelLeft);
  FunctionData run;
  run.source = "level_up";
  // The functions share one record, which gathers what they gave; the bird rewards and the popup
  // below are built from it, so they must come after.
  for (const ScriptFunction& reward : row.rewardFunctions) reward->Execute(&run);

  for (const char* key : {Constants::Currency::GOLDEN_KEY, Constants::Currency::NORMAL_KEY}) {
    if (run.Currencies().Contains(key) && ConfigManager::HasConfig(row.birdReward))
      RewardHelper::AddBirdRewardToQueue(key, row.birdReward);
  }
  // Captured by value, because `run` ends with this function and the popup may ask later.
  UIViews::LevelUp.Show([currencies = run.Currencies(), birds = run.Birds()](LevelUpPopupProperties& popup) {
    popup.currencies = currencies;
    popup.birds = birds;
  });
}

}  // namespace

int PlayerLevelUpSystem::GetPlayerLevel() { return MetaCtx().playerLevel().currentLevel; }

void PlayerLevelUpSystem::SetPlayerLevel(int level) {
  if (level < 1) throw Error("The level must be at least 1, not {}", level);
  MetaCtx().ReplacePlayerLevel(level);
}

// Every level from the last on costs what the last does, so those are counted at once: a count of billions would
// otherwise take minutes.
void PlayerLevelUpSystem::LevelUpPlayer(int count) {
  const int64_t from = GetPlayerLevel(), last = PlayerLevelHelper::GetTotalLevel();
  double xp = 0;
  int64_t i = 0;
  // On a track of 10 levels, from level 8 with a count of 5, this adds rows 8 and 9 and leaves 3
  // levels to be charged at row 10. Beyond the end it adds nothing, and a count of 0 grants 0.
  for (; i < count && from + i < last; ++i) xp += PlayerLevelHelper::GetLevelData(from + i).requiredXp;
  if (i < count) xp += static_cast<double>(count - i) * PlayerLevelHelper::GetLevelData(from + i).requiredXp;
  CurrencyExtensions::AddCurrency(XP, xp);
}

// The matcher reacts to any currency, so the others are dropped here.
bool PlayerLevelUpSystem::Filter(MetaEntity& currency) {
  return currency.hasUniqueId() && currency.uniqueId().id == XP;
}

void PlayerLevelUpSystem::Execute(const MetaEntities&) {
  // Without the second test a full bar would buy levels beyond the track, as the price is clamped
  // to the last row.
  if (!WorldHelper::IsWorldLoaded() || PlayerLevelHelper::IsLevelMaxed()) return;
  const int levelLeft = GetPlayerLevel(), level = levelLeft + 1;
  const int price = PlayerLevelHelper::GetRequiredXpToLevelUp(levelLeft);
  if (!CurrencyExtensions::CanAfford(XP, price)) return;

  CurrencyExtensions::SpendCurrency(XP, price);
  // Must precede the second check for the last level and the analytics call, which are meant to
  // see the new level.
  MetaCtx().ReplacePlayerLevel(level);
  GameCtx().CreateEntity().setUpgradeBoard(true);
  LockPlantsAbove(level);
  GameServices::AnalyticsHandler().SendLevelUp();
  SetRewardAndOpenPopup(levelLeft);
  GameServices::EffectHandler().PlayAudio(Constants::Effects::LEVEL_UP);

  // The bar stands full from the last level on.
  if (PlayerLevelHelper::IsLevelMaxed())
    CurrencyExtensions::AddCurrency(XP, PlayerLevelHelper::GetRequiredXpToLevelUp(level));
  // Other worlds have level tracks of their own, and their progress must not overwrite this
  // figure.
  if (WorldHelper::IsDefaultWorld()) MetaCtx().stats().data.defaultWorldLevel = level;
}

}  // namespace kivo
