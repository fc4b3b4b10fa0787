/*
 * Makes the tutorial's panel, modules, step behaviours and conditions known to the class registry,
 * and its commands to the console. Classes are added either under a name written out here or
 * without one.
 */
#include "devtools/console/console_commands.h"
#include "screens/tutorial/highlight_module.h"
#include "screens/tutorial/input_blocker_ui_module.h"
#include "screens/tutorial/steps/flow_steps.h"
#include "screens/tutorial/steps/overlay_steps.h"
#include "screens/tutorial/steps/placement_steps.h"
#include "screens/tutorial/tutorial_conditions.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo {

void RegisterScreensTutorial(ClassRegistry& classes) {
  classes.Add<TutorialPanel, UIHighlighter, HighlightModule, InputBlockerUIModule>();

  classes.Add<SwipeTutorialStep, CompleteTutorialFlow, NextButton>();
  classes.Add<FadeInTutorialStep, HighlightUI, HighlightBoard, BlockInput, ClickableArea>();
  classes.Add<UIFollower, OrderHighlighter, ResizeForWorld, SetWorldPosition>();
  // The string is independent of the C++ name, so renaming the class does not change it. Data that
  // refers to the class by this string depends on its exact spelling.
  classes.AddAs<BirdFollower>("BirdFollower");
  classes.AddAs<BuildingFollower>("BuildingFollower");
  classes.AddAs<EventItemFollower>("EventItemFollower");

  // The condition names follow no single pattern: "CanAffordCurrency" drops the ending of its
  // class, while "CanShowMetaFarmTutorialConditionData" keeps it. Copy a name from here rather
  // than deriving it from the class.
  classes.AddAs<CanAffordCurrencyTutorialConditionData>("CanAffordCurrency");
  classes.AddAs<HasNewBirdTutorialConditionData>("HasNewBird");
  classes.AddAs<HasEquippedBirdTutorialConditionData>("HasEquippedBird");
  classes.AddAs<HasSwitchBirdtuTutorialConditionData>("HasSwitchBirdtuTutorialConditionData");
  classes.AddAs<CanMoveNewPlotTutorialConditionData>("CanMoveNewPlot");
  classes.AddAs<CanShowMetaFarmTutorialConditionData>("CanShowMetaFarmTutorialConditionData");
  classes.AddAs<HasProductionOrderTutorialConditionData>("HasProductionOrderTutorialConditionData");
  // Unlike its neighbours, this condition is added without a written name.
  classes.Add<CanUpgradeProducerTutorialConditionData>();
  classes.AddAs<CanShowChestTutorialConditionData>("CanShowChest");
  classes.AddAs<CanShowDoubleSeedTutorialConditionData>("CanShowDoubleSeed");
  classes.AddAs<CanShowLuckySeedTutorialConditionData>("CanShowLuckySeed");
}

void RegisterScreensTutorialCommands(ConsoleCommands& console) {
  // The commands lead straight to TutorialService, so what they do to a running flow is decided
  // there.
  console.Add("disable_tutorial", &TutorialService::DisableTutorial);
  console.Add("next_tutorial_step", &TutorialService::NextTutorialStep);
  console.Add("complete_all_tutorials", &TutorialService::CompleteAllTutorials);
}

}  // namespace kivo
