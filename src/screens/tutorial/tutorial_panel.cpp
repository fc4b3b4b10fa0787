/*
 * Swaps the step template on screen, telling the old instance's components before it is destroyed
 * and the new one's once it exists.
 */
#include "screens/tutorial/tutorial_panel.h"

#include "screens/tutorial/tutorial_flow.h"

namespace kivo {

void TutorialPanel::ShowStep(const TutorialStepNode* step) {
  if (const Ref<Object> leaving = std::exchange(currentStepInstance_, nullptr)) {
    for (ITutorialStep* behaviour : stepObjects_) behaviour->Exit();
    leaving->DestroyNow();
  }
  if (!step) return;
  currentStepInstance_ = step->prefab.Instantiate(&Owner());
  stepObjects_ = currentStepInstance_->FindAllInChildren<ITutorialStep>();
  // Enter may lead back here and reassign stepObjects_, hence the copy.
  for (ITutorialStep* behaviour : std::vector(stepObjects_)) behaviour->Enter(step->id);
}

}  // namespace kivo
