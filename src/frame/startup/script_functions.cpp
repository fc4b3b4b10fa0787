#include "frame/startup/script_functions.h"

#include "board/birds/add_bird_function.h"
#include "frame/script/general_functions.h"
#include "shop/triggers/trigger_functions.h"

namespace kivo {

void RegisterScriptFunctions() {
  using KivoScript::AddFunction;
  AddFunction<PrintKivoScriptFunction>("Print");
  AddFunction<RandomNumberKivoScriptFunction>("RandomNumber");
  AddFunction<WeightedRandomKivoScriptFunction>("WeightedRandom");
  AddFunction<AddBirdKivoScriptFuntion>("AddBird");
  AddFunction<OnLevelCompletedShopTriggerKSF>("OnLevelCompleted");
  AddFunction<OnLevelCompletedEventTriggerKSF>("OnLevelCompletedEvent");
  AddFunction<OnPlotUnlockedShopTriggerKSF>("OnPlotUnlocked");
}

}  // namespace kivo
