#include "frame/startup/script_functions.h"

#include "board/birds/add_bird_function.h"
#include "frame/config/config_references.h"
#include "frame/script/general_functions.h"
#include "shop/rewards/reward_functions.h"
#include "shop/triggers/trigger_functions.h"

namespace kivo {

void RegisterScriptFunctions() {
  using KivoScript::AddFunction;
  AddFunction<PrintKivoScriptFunction>("Print");
  AddFunction<RandomNumberKivoScriptFunction>("RandomNumber");
  AddFunction<WeightedRandomKivoScriptFunction>("WeightedRandom");
  AddFunction<AddCurrencyKivoScriptFunction>("AddCurrency");
  AddFunction<AddBoxKivoScriptFuntion>("AddBox");
  AddFunction<AddBirdKivoScriptFuntion>("AddBird");
  AddFunction<AddInfiniteCurrencyInfiniteKivoScriptFunction>("AddInfiniteCurrency");
  AddFunction<AddShopCurrencyKivoScriptFunction>("AddShopCurrency");
  AddFunction<AddDefaultWorldCurrencyKSF>("AddDefaultWorldCurrency");
  AddFunction<OnLevelCompletedShopTriggerKSF>("OnLevelCompleted");
  AddFunction<OnLevelCompletedEventTriggerKSF>("OnLevelCompletedEvent");
  AddFunction<OnPlotUnlockedShopTriggerKSF>("OnPlotUnlocked");
  AddFunction<AddPermanentDoubleTapKivoScriptFunction>("AddPermanentDoubleTap");
  AddFunction<AddPermanentSeedSpawnDecreaseKSF>("AddPermanentSeedSpawnDecrease");
  AddFunction<AddTemporaryDoubleSeedKivoScriptFunction>("AddTemporaryDoubleSeed");
  AddFunction<AddTemporaryLuckySeedKivoScriptFunction>("AddTemporaryLuckySeed");

  // The arguments that name entries of the configuration, checked when it is loaded.
  using ConfigReferences::AddScriptArgument;
  AddScriptArgument<AddCurrencyKivoScriptFunction>("AddCurrency", "currency", &AddCurrencyKivoScriptFunction::currency,
                                                   "CurrencyConfig");
  AddScriptArgument<AddBoxKivoScriptFuntion>("AddBox", "box", &AddBoxKivoScriptFuntion::box, "BoxConfig");
  AddScriptArgument<AddBirdKivoScriptFuntion>("AddBird", "bird", &AddBirdKivoScriptFuntion::bird,
                                              "BirdConfig|ItemRarity");
  AddScriptArgument<AddInfiniteCurrencyInfiniteKivoScriptFunction>(
      "AddInfiniteCurrency", "currency", &AddInfiniteCurrencyInfiniteKivoScriptFunction::currency, "CurrencyConfig");
  AddScriptArgument<AddShopCurrencyKivoScriptFunction>("AddShopCurrency", "currency",
                                                       &AddShopCurrencyKivoScriptFunction::currency, "CurrencyConfig");
  AddScriptArgument<AddDefaultWorldCurrencyKSF>("AddDefaultWorldCurrency", "currency",
                                                &AddDefaultWorldCurrencyKSF::currency, "CurrencyConfig");
  AddScriptArgument<OnLevelCompletedShopTriggerKSF>("OnLevelCompleted", "worldId", &LevelTriggerKSF::WorldId,
                                                    "WorldConfig");
  AddScriptArgument<OnLevelCompletedEventTriggerKSF>("OnLevelCompletedEvent", "worldId", &LevelTriggerKSF::WorldId,
                                                     "WorldConfig");
}

}  // namespace kivo
