/*
 * Answers a flow's questions from the live contexts and the configuration at the moment of the
 * call, and stores no result. Two conditions take parameters, which Describe binds to fields, and
 * the rest are plain functions that SimpleTutorialCondition takes as template arguments. Both
 * kinds share the small helpers for the player's level and for affording a price.
 */
#include "screens/tutorial/tutorial_conditions.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/plot/plot_extensions.h"
#include "screens/tutorial/tutorial_service.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

int CurrentLevel() { return MetaCtx().playerLevel().currentLevel; }

// The entity lookup comes first, so an unknown currency id gives false and CanAfford is not asked
// about it.
bool Affords(const std::string& currencyId, double amount) {
  return ConfigManager::GetMetaEntity(currencyId) && CurrencyExtensions::CanAfford(currencyId, amount);
}

// The bird in the chest of the second key that the levels of the farm give: the first one to choose between two.
std::string SecondPromisedBird() {
  int promised = 0;
  for (const PlayerLevelData& row :
       PlayerLevelHelper::GetPlayerLevelConfig(Constants::World::DEFAULT_WORLD).playerLevelConfig().levels) {
    // Rows without a bird do not count: rewards of none, A, none, B give B. The increment sits
    // behind the emptiness test for that reason, and the result depends on the order of the rows.
    if (!row.birdReward.empty() && ++promised == 2) return row.birdReward;
  }
  return "";
}

}  // namespace

void CanAffordCurrencyTutorialConditionData::Describe(Class<CanAffordCurrencyTutorialConditionData>& c) {
  c.Field("currencyId", &CanAffordCurrencyTutorialConditionData::currencyId);
  c.Field("amount", &CanAffordCurrencyTutorialConditionData::amount);
}

bool CanAffordCurrencyTutorialConditionData::IsConditionMet() const { return Affords(currencyId, amount); }

void CanUpgradeProducerTutorialConditionData::Describe(Class<CanUpgradeProducerTutorialConditionData>& c) {
  c.Field("configId", &CanUpgradeProducerTutorialConditionData::configId);
}

bool CanUpgradeProducerTutorialConditionData::IsConditionMet() const {
  const MetaEntityRef producer = ConfigManager::GetMetaEntity(configId);
  if (!producer) return false;
  const int level = producer->level().value;
  const auto& config = ConfigManager::GetConfig(configId)->producerConfig();
  // A producer above level 1 is past its first upgrade. The second test keeps the index into
  // upgradeCosts in range, and std::ssize keeps the comparison signed.
  if (level > 1 || level >= std::ssize(config.upgradeCosts)) return false;
  // A short list of gates repeats its last entry: at level 1, one gate gives min(1, 0) = 0, while
  // two or more give index 1.
  const int gate = std::min(level, static_cast<int>(config.unlockLevelGates.size()) - 1);
  // The price is the entry at the producer's present level, the same index that was checked
  // against the size above.
  return CurrentLevel() >= At(config.unlockLevelGates, gate, "unlockLevelGates") &&
         !UIManager::GetModule<UIControlModule>()->PopupLayer().HasActivePopup() &&
         !GameServices::Tutorial().IsTutorialActive() &&
         Affords("gold", At(config.upgradeCosts, level, "upgradeCosts"));
}

namespace TutorialConditions {

// Locked birds count here too, unlike in HasSwitchBird, which leaves them out.
bool HasNewBird() { return !MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::NewBird)).Empty(); }
bool HasEquippedBird() {
  return !MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::Equipped)).Empty();
}

bool HasSwitchBird() {
  const MetaGroup owned = MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird).NoneOf(MetaMatcher::Locked));
  const MetaGroup fresh =
      MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::NewBird).NoneOf(MetaMatcher::Locked));
  // Holds only while exactly two birds are unlocked and one of them is still new. The count is
  // tested before First() is dereferenced, so an empty group ends the test early.
  return owned.Count() == 2 && fresh.Count() == 1 && fresh.First()->uniqueId().id == SecondPromisedBird();
}

// A level-up that is due comes first, unless this is the last plot.
bool CanMoveNewPlot() {
  const MetaEntityRef plot = MetaCtx().plotEntity();
  if (!plot) return false;
  if (plot->piece().value < PlotExtensions::GetCurrentPlotConfig().plotConfig().requiredOrder) return false;
  const double xp = ConfigManager::GetMetaEntity("xp")->currency().amount;
  // If the next level needs 100 and the player has 100, the level-up is due and this is false,
  // unless the plot is maxed out.
  return xp < PlayerLevelHelper::GetRequiredXpToLevelUp(CurrentLevel()) || PlotExtensions::IsPlotMaxedOut();
}

bool CanShowMetaFarm() {
  const MetaEntityRef farm = MetaCtx().farmEntity();
  // The farm must be untouched: first level, first set and no piece yet. The level is compared for
  // equality, so a player who has passed the unlock level no longer qualifies.
  // hasDynamicConstants() guards the read after it.
  return farm && farm->level().value == 1 && farm->setLevel().value == 1 && farm->piece().value == 0 &&
         MetaCtx().hasDynamicConstants() && CurrentLevel() == MetaCtx().dynamicConstants().metaFarmUnlockLevel;
}

bool HasProductionOrder() {
  if (GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Order, GameMatcher::Product)).Empty()) return false;
  const MetaEntityRef bakery = ConfigManager::GetMetaEntity("qm_bakery");
  // Any order for a product will do above; it is not matched to this bakery. A bakery that is
  // absent gives false.
  return bakery && !bakery->isEstablished();
}

// One key is enough, but the level must equal the unlock level, so the chance ends with the next
// level.
bool CanShowChest() { return Affords("normal_key", 1) && CurrentLevel() == ConfigCtx().birdsConfig().unlockLevel; }
// The has test must stay in front, since the state is read from a component that may be absent.
bool CanShowDoubleSeed() { return MetaCtx().hasDoubleSeed() && MetaCtx().doubleSeed().state == BoosterState::READY; }
bool CanShowLuckySeed() { return MetaCtx().hasLuckySeed() && MetaCtx().luckySeed().state == BoosterState::READY; }

}  // namespace TutorialConditions
}  // namespace kivo
