/*
 * Grants currencies, permanent perks and timed boosters for reward scripts. Each function
 * evaluates its properties, changes the game only when the run is real, and then adds what it gave
 * to the run's return data, from which popups and previews are built. Perks and boosters are
 * reported among the currencies with a count of 1. The run may be null: the grant is then made,
 * and only the returned pair tells of it.
 */
#include "shop/rewards/reward_functions.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"

namespace kivo {
namespace {

bool IsReal(const FunctionData* data) { return !data || !data->isSandbox; }

Value Report(FunctionData* data, const std::string& id, double amount) {
  if (data) data->Currencies()[id] += amount;
  return Value::Pair{id, amount};
}

Value Grant(FunctionData* data, const std::string& id, double amount) {
  if (IsReal(data)) CurrencyExtensions::AddCurrency(id, amount, CurrencyEventData{data ? data->source : "unknown", id});
  return Report(data, id, amount);
}

ConfigEntity& PlantUnlockedAt(int level) {
  for (ConfigEntity& plant : ConfigCtx().GetGroup(ConfigMatcher::PlantConfig)) {
    if (plant.plantConfig().unlockLevel == level) return plant;
  }
  // Reached when no plant unlocks at exactly this level, so that there is still a price list to
  // read.
  return *ConfigManager::GetConfig("zu_tomato");
}

// A booster runs until its timer reaches the configured duration, so time is given by winding the timer back.
float Extend(MetaEntity& entity, const auto& booster, float configuredDuration, float seconds) {
  entity.ReplaceBonusTime((entity.hasBonusTime() ? entity.bonusTime().value : 0) + seconds);
  // An inactive booster counts as having run its full duration. With a configured 60 and a grant
  // of 300 its timer becomes 60 - 300 = -240, so it runs for 300 until it reaches 60. An active
  // one at 20 becomes -280, which keeps its remaining 40 on top of the 300. The cap stops a timer
  // that has overshot from eating into the grant.
  return (booster.state == BoosterState::ACTIVE ? std::min(booster.timer, configuredDuration) : configuredDuration) -
         seconds;
}

}  // namespace

void AddCurrencyKivoScriptFunction::Describe(Class<AddCurrencyKivoScriptFunction>& c) {
  c.Field("currency", &AddCurrencyKivoScriptFunction::currency);
  c.Field("amount", &AddCurrencyKivoScriptFunction::amount);
}

Value AddCurrencyKivoScriptFunction::Execute(FunctionData* data) const {
  const std::string id = currency.GetValue(data);
  return Grant(data, id, amount.GetValue(data));
}

void AddInfiniteCurrencyInfiniteKivoScriptFunction::Describe(Class<AddInfiniteCurrencyInfiniteKivoScriptFunction>& c) {
  c.Field("currency", &AddInfiniteCurrencyInfiniteKivoScriptFunction::currency);
  c.Field("time", &AddInfiniteCurrencyInfiniteKivoScriptFunction::time);
}

Value AddInfiniteCurrencyInfiniteKivoScriptFunction::Execute(FunctionData* data) const {
  const std::string id = currency.GetValue(data);
  const float seconds = time.GetValue(data);
  if (IsReal(data)) CurrencyExtensions::AddInfiniteCurrency(id, seconds);
  // Kept apart from the currency amounts because these are seconds. The popup totals and
  // GetRewardInfo() do not read this key.
  if (data) data->GetReturnData<OrderedMap<std::string, float>>("infinite_currencies")[id] += seconds;
  return Value::Pair{id, seconds};
}

void AddShopCurrencyKivoScriptFunction::Describe(Class<AddShopCurrencyKivoScriptFunction>& c) {
  c.Field("currency", &AddShopCurrencyKivoScriptFunction::currency);
  c.Field("upgradeIndex", &AddShopCurrencyKivoScriptFunction::upgradeIndex);
  c.Field("baseModifier", &AddShopCurrencyKivoScriptFunction::baseModifier);
  c.Field("packModifier", &AddShopCurrencyKivoScriptFunction::packModifier);
}

Value AddShopCurrencyKivoScriptFunction::Execute(FunctionData* data) const {
  const double cost =
      At(PlantUnlockedAt(ReferenceLevel()).plantConfig().upgradeCosts, upgradeIndex.Literal(), "upgradeCosts");
  // An upgrade price of 200 with modifiers 1.5 and 2 grants 600.
  return Grant(data, currency.Literal(), cost * baseModifier.Literal() * packModifier.Literal());
}

// The level is the only thing a subclass changes. The override below takes the one kept in the
// stats, so its amounts do not follow the current level.
int AddShopCurrencyKivoScriptFunction::ReferenceLevel() const { return MetaCtx().playerLevel().currentLevel; }
int AddDefaultWorldCurrencyKSF::ReferenceLevel() const { return MetaCtx().stats().data.defaultWorldLevel; }

Value AddPermanentDoubleTapKivoScriptFunction::Execute(FunctionData* data) const {
  // This is a flag, so a second grant adds nothing to the first, though it is reported again.
  if (IsReal(data)) MetaCtx().setPermanentDoubleTap(true);
  return Report(data, "permanent_double_tap", 1);
}

Value AddPermanentSeedSpawnDecreaseKSF::Execute(FunctionData* data) const {
  if (IsReal(data)) MetaCtx().setPermanentSeedSpawnDecrease(true);
  return Report(data, "permanent_seed_spawn_decrease", 1);
}

void AddTemporaryBoosterFunction::Describe(Class<AddTemporaryBoosterFunction>& c) {
  c.Field("duration", &AddTemporaryBoosterFunction::duration);
}

Value AddTemporaryDoubleSeedKivoScriptFunction::Execute(FunctionData* data) const {
  const float seconds = duration.GetValue(data);
  // In a sandbox, or without a booster entity, only the report is made.
  if (const MetaEntityRef booster = MetaCtx().doubleSeedEntity(); booster && IsReal(data)) {
    booster->ReplaceDoubleSeed(
        Extend(*booster, booster->doubleSeed(), ConfigCtx().doubleSeedConfig().duration, seconds),
        BoosterState::ACTIVE);
  }
  return Report(data, "temporary_double_seed", 1);
}

Value AddTemporaryLuckySeedKivoScriptFunction::Execute(FunctionData* data) const {
  const float seconds = duration.GetValue(data);
  if (const MetaEntityRef booster = MetaCtx().luckySeedEntity(); booster && IsReal(data)) {
    booster->ReplaceLuckySeed(Extend(*booster, booster->luckySeed(), ConfigCtx().luckySeedConfig().duration, seconds),
                              BoosterState::ACTIVE);
  }
  return Report(data, "temporary_lucky_seed", 1);
}

}  // namespace kivo
