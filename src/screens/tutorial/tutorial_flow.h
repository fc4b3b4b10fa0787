// One lesson of the tutorial: a line of steps, with events and conditions between them.
//
//   "nodes": [ { "event": "PopupClosed", "about": "level_up_popup" },   // several events are alternatives
//              { "condition": { "type": "HasNewBird" } },               // all must hold when the event comes
//              { "step": "bird_1", "prefab": "Tutorial/Steps/..." },    // shown until the next events and conditions
//              { "event": "BirdEquipped" } ]                            // those after the last step end the flow
#pragma once

#include <memory>
#include <variant>

#include "core/signal.h"
#include "engine/object/template.h"
#include "screens/tutorial/tutorial_conditions.h"
#include "screens/tutorial/tutorial_event_data.h"

namespace kivo {

struct TutorialEventNode {
  static void Describe(Class<TutorialEventNode>& c);

  std::string id;
  std::string about;  // the popup, button or in-game event; empty for any
  std::shared_ptr<const TutorialEventData> data;
};

struct TutorialConditionNode {
  static void Describe(Class<TutorialConditionNode>& c);

  std::shared_ptr<TutorialConditionData> data;
};

struct TutorialStepNode {
  static void Describe(Class<TutorialStepNode>& c);

  std::string id;
  Template prefab;
  bool isCheckpoint = false;
};

struct TutorialNode {
  static TutorialNode FromJson(const Json& json);

  std::variant<std::monostate, TutorialEventNode, TutorialConditionNode, TutorialStepNode> kind;
};

struct StepChangedEventArgs {
  const TutorialStepNode* previousStep;
  const TutorialStepNode* newStep;
};

class TutorialFlow {
 public:
  static void Describe(Class<TutorialFlow>& c);

  const std::string& FlowId() const { return flowId_; }
  const std::vector<std::string>& RequiredFlows() const { return requiredFlows_; }
  const std::vector<TutorialNode>& Nodes() const { return nodes_; }
  bool IsOneTime() const { return oneTime_; }
  bool IsRunning() const { return isRunning_; }
  std::string_view CurrentStepId() const { return currentStep_ ? std::string_view(currentStep_->id) : ""; }
  int IndexOfStepLeft() const { return static_cast<int>(nextStepIndex_) - 2; }  // while StepChanged is raised

  void Reset();
  void Initialize();
  // An event that does not lead to the next step, or whose conditions fail, is lost.
  void SendEvent(std::string_view id, const TutorialEventData& data);
  void GoToNextStep();

  Signal<const StepChangedEventArgs&> StepChanged;

 private:
  // What leads to a step. The last entry has no step: it leads out of the flow.
  struct StepData {
    std::vector<const TutorialEventNode*> eventNodes;
    std::vector<const TutorialConditionNode*> conditionNodes;
    const TutorialStepNode* stepNode = nullptr;
  };

  bool SetStep(const TutorialStepNode* step);

  std::string flowId_;
  std::vector<TutorialNode> nodes_;
  std::vector<std::string> requiredFlows_;
  bool oneTime_ = true;

  std::vector<StepData> steps_;
  size_t nextStepIndex_ = 0;
  const TutorialStepNode* currentStep_ = nullptr;
  bool isRunning_ = false;
};

// The asset that lists all flows, in the order in which they are offered an event.
struct TutorialFlows {
  static constexpr const char* kPath = "Tutorial/TutorialFlows";
  static void Describe(Class<TutorialFlows>& c);

  struct FlowData {
    static void Describe(Class<FlowData>& c);

    bool enabled = true;  // a note for the authors: every listed flow runs
    std::string flow;     // its resource path
  };

  std::vector<FlowData> flows;
};

}  // namespace kivo
