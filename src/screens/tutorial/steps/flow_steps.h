// The behaviours of a step's template that move the flow on.
#pragma once

#include "ecs/collector.h"
#include "engine/object/references.h"
#include "screens/tutorial/tutorial_panel.h"

namespace kivo {

// Counts the plants that leave the board. From `requiredCollects` on, each is a NextButtonClicked without an id.
class SwipeTutorialStep final : public Component, public ITutorialStep {
 public:
  static void Describe(Class<SwipeTutorialStep>& c);
  void Enter(const std::string& id) override;
  void Exit() override;
  void OnLateUpdate() override;

 private:
  Ref<Object> fingerAnimation_;  // hidden while a finger is down
  int requiredCollects_ = 0;
  int currentCollect_ = 0;
  Collector collected_;
};

// Records a flow as completed, without ending it.
class CompleteTutorialFlow final : public Component, public ITutorialStep {
 public:
  static void Describe(Class<CompleteTutorialFlow>& c);
  void Enter(const std::string& id) override;

 private:
  std::string flowId_;
};

class NextButton final : public Component {
 public:
  static void Describe(Class<NextButton>& c);
  void Clicked();

 private:
  std::string id_;
};

}  // namespace kivo
