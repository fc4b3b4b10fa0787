// Shows the template of the tutorial's present step, above the rest of the interface.
#pragma once

#include "engine/object/object.h"

namespace kivo {

struct TutorialStepNode;

// A component of a step's template that wants to know when the step begins and ends.
class ITutorialStep {
 public:
  virtual void Enter(const std::string& id) = 0;
  virtual void Exit() {}  // just before the instance is destroyed

 protected:
  ~ITutorialStep() = default;
};

class TutorialPanel final : public Component {
 public:
  void ShowStep(const TutorialStepNode* step);  // null shows nothing

 private:
  Ref<Object> currentStepInstance_;
  std::vector<ITutorialStep*> stepObjects_;
};

}  // namespace kivo
