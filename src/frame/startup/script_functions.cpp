#include "frame/startup/script_functions.h"

#include "board/birds/add_bird_function.h"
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
}

}  // namespace kivo
