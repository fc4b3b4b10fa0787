/*
 * Registers the functions that scripts can call, each under the name that scripts use for it.
 * AddNaming does this in two steps: it registers the function type, then records which argument
 * holds the name of a configured entry and of what kind. Functions without such an argument go
 * straight to AddFunction.
 */
#include "frame/startup/script_functions.h"

#include "board/birds/add_bird_function.h"
#include "frame/config/config_references.h"
#include "frame/script/general_functions.h"
#include "shop/rewards/reward_functions.h"
#include "shop/triggers/trigger_functions.h"

namespace kivo {
namespace {

// A function whose argument names an entry of the configuration, which is checked when the configuration is loaded.
template <class Function>
void AddNaming(std::string functionId, std::string argument, auto member, std::string kinds) {
  // The id is still needed here, so it is only moved from in the next call; in the other order the
  // function would be registered under a moved-from string.
  KivoScript::AddFunction<Function>(functionId);
  ConfigReferences::AddScriptArgument<Function>(std::move(functionId), std::move(argument), member, std::move(kinds));
}

}  // namespace

void RegisterScriptFunctions() {
  using KivoScript::AddFunction;
  AddFunction<PrintKivoScriptFunction>("Print");
  AddFunction<RandomNumberKivoScriptFunction>("RandomNumber");
  AddFunction<WeightedRandomKivoScriptFunction>("WeightedRandom");
  AddNaming<AddCurrencyKivoScriptFunction>("AddCurrency", "currency", &AddCurrencyKivoScriptFunction::currency,
                                           "CurrencyConfig");
  AddNaming<AddBoxKivoScriptFuntion>("AddBox", "box", &AddBoxKivoScriptFuntion::box, "BoxConfig");
  // Two kinds are given here, separated by '|', where the other calls give one.
  AddNaming<AddBirdKivoScriptFuntion>("AddBird", "bird", &AddBirdKivoScriptFuntion::bird, "BirdConfig|ItemRarity");
  AddNaming<AddInfiniteCurrencyInfiniteKivoScriptFunction>(
      "AddInfiniteCurrency", "currency", &AddInfiniteCurrencyInfiniteKivoScriptFunction::currency, "CurrencyConfig");
  AddNaming<AddShopCurrencyKivoScriptFunction>("AddShopCurrency", "currency",
                                               &AddShopCurrencyKivoScriptFunction::currency, "CurrencyConfig");
  AddNaming<AddDefaultWorldCurrencyKSF>("AddDefaultWorldCurrency", "currency", &AddDefaultWorldCurrencyKSF::currency,
                                        "CurrencyConfig");
  // WorldId is taken from LevelTriggerKSF, not from the trigger type registered, which is why
  // AddNaming accepts the member as auto.
  AddNaming<OnLevelCompletedShopTriggerKSF>("OnLevelCompleted", "worldId", &LevelTriggerKSF::WorldId, "WorldConfig");
  AddNaming<OnLevelCompletedEventTriggerKSF>("OnLevelCompletedEvent", "worldId", &LevelTriggerKSF::WorldId,
                                             "WorldConfig");
  AddFunction<OnPlotUnlockedShopTriggerKSF>("OnPlotUnlocked");
  AddFunction<AddPermanentDoubleTapKivoScriptFunction>("AddPermanentDoubleTap");
  AddFunction<AddPermanentSeedSpawnDecreaseKSF>("AddPermanentSeedSpawnDecrease");
  AddFunction<AddTemporaryDoubleSeedKivoScriptFunction>("AddTemporaryDoubleSeed");
  AddFunction<AddTemporaryLuckySeedKivoScriptFunction>("AddTemporaryLuckySeed");
}

}  // namespace kivo
