// The part of ButterflyEventHelper that draws rewards and reads them back.
#include <cmath>

#include "board/birds/add_bird_function.h"
#include "board/birds/bird_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/util/random_utils.h"
#include "services/game/analytics_handler_service.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "shop/rewards/reward_functions.h"

namespace kivo::ButterflyEventHelper {
namespace {

using namespace Constants::Currency;

ButterflyEventStatsData& Stats() { return MetaCtx().butterflyEventEntity()->butterflyEventStats().data; }

// What the function would give is read from `run`, so a reward function has to honour isSandbox
// and record its result there.
FunctionData Sandboxed(const AbstractKivoScriptFunction& function) {
  FunctionData run;
  run.isSandbox = true;
  function.Execute(&run);
  return run;
}

// Birds, and the keys to chests that hold birds, wait until the player can have birds.
bool IsWithheld(const AbstractKivoScriptFunction& function) {
  // Tested first, so that the trial run is spared once the player can have birds.
  if (MetaCtx().playerLevel().currentLevel >= BirdExtensions::GetBirdUnlockLevel()) return false;
  FunctionData run = Sandboxed(function);
  return !run.Birds().empty() || run.Currencies().Find(NORMAL_KEY) || run.Currencies().Find(GOLDEN_KEY);
}

}  // namespace

// Chooses a tier by the number of lines drawn so far, leaves out what this player may not have
// yet, and draws one of the rest by weight. Needs a running event, whose stats hold the count.
std::string SetNewEventReward() {
  const ConfigEntity& config = GetCurrentEventConfig();
  const auto& tiers = config.butterflyEventConfig().rewards;
  // With four tiers, a count of 2 reads row 1, and counts of 4 or more stay on row 3. At a count
  // of 0 the clamp turns -1 into row 0.
  const int row = std::min(std::max(Stats().createdEventRewardCount - 1, 0), static_cast<int>(tiers.size()) - 1);
  const auto& tier = At(tiers, row, "The butterfly event's rewards");

  // Keyed by the place in the tier, so the key that is drawn still finds its function after others
  // have been left out.
  OrderedMap<int, int> weights;
  for (int i = 0; i < std::ssize(tier.rewardFunctions); ++i) {
    if (!IsWithheld(*tier.rewardFunctions[i])) weights[i] = At(tier.rewardWeights, i, "A butterfly tier's weights");
  }
  if (weights.empty())
    throw Error("Tier {} of '{}' has no reward for a player without birds", row, config.uniqueId().id);
  std::string line = BuildNewFunction(*tier.rewardFunctions[RandomUtils::GetWeightedRandom(weights)], config);
  // Raised only once the line is built: GetEventRewardFunction counts back from this number, and a
  // draw that throws must not shift it.
  ++Stats().createdEventRewardCount;
  return line;
}

// Turns an authored call into script text with its values filled in. Another kind of reward needs
// a branch of its own here, or drawing it throws.
std::string BuildNewFunction(const AbstractKivoScriptFunction& function, const ConfigEntity& config) {
  if (const auto* add = dynamic_cast<const AddCurrencyKivoScriptFunction*>(&function)) {
    // Only gold grows with the player's level; other currencies keep the authored amount.
    const std::string currency = add->currency.GetValue(nullptr);
    const double amount = add->amount.GetValue(nullptr);
    // Saturated, since far beyond the last level the power overflows, and "inf" is no script.
    return fmt::format(
        R"(#AddCurrency(currency: "{}", amount: {}))", currency,
        currency == GOLD ? static_cast<double>(SaturateCast<int64_t>(GetGoldRewardAmount(config, amount))) : amount);
  }
  if (const auto* add = dynamic_cast<const AddBirdKivoScriptFuntion*>(&function)) {
    // The name may be a bird's id or a rarity. One that has a config is taken as the bird itself;
    // for any other a random bird of that rarity is drawn. The line gives one bird, whatever
    // amount the call names.
    const std::string named = add->bird.GetValue(nullptr);
    return fmt::format(R"(#AddBird(bird: "{}", amount: 1))",
                       ConfigManager::HasConfig(named) ? named : BirdExtensions::GetRandomBirdWithRarity(named));
  }
  throw Error("The rewards of '{}' can only be AddCurrency and AddBird", config.uniqueId().id);
}

// With a multiplier of 1.5, a base of 100, an unlock level of 5 and a player at level 7, this is
// 1.5 * 1.5 * 100 = 225. At the unlock level it is the base itself.
double GetGoldRewardAmount(const ConfigEntity& config, double baseAmount) {
  const double multiplier = config.butterflyEventConfig().levelMultiplier;
  return std::pow(multiplier, MetaCtx().playerLevel().currentLevel - GetEventUnlockLevel()) * baseAmount;
}

ScriptFunction GetEventRewardFunction(int eventLevel) {
  // The stored lines are the last three drawn. After 6 draws, level 4 gives 4 - 6 + 3 - 1 = 0 and
  // level 6 gives 2; levels 3 and 7 fall outside the list.
  const int index = eventLevel - Stats().createdEventRewardCount + kRewardsAhead - 1;
  return KivoScript::ParseFunction(At(Stats().rewardScriptFunctions, index, "The butterfly event's reward lines"));
}

FunctionData PreviewReward(int eventLevel) { return Sandboxed(*GetEventRewardFunction(eventLevel)); }

std::string GetRewardJson(int eventLevel) { return AnalyticsHandlerService::GetRewardJson(PreviewReward(eventLevel)); }

}  // namespace kivo::ButterflyEventHelper
