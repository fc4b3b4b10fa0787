/*
 * Reads a lesson's nodes and walks through them as events arrive. Initialize sorts the nodes into
 * entries, each holding the events and conditions that lead to one step, and SendEvent tests only
 * the entry that is next. GoToNextStep moves on and SetStep tells the listeners of StepChanged.
 * Initialize appends, so a flow that is set up again needs Reset first.
 */
#include "screens/tutorial/tutorial_flow.h"

#include "screens/tutorial/tutorial_events.h"

namespace kivo {
namespace {

// Tries the listed events one by one. For "PopupClosed" about "level_up_popup", PopupOpened fails,
// PopupClosed matches, and the pattern is a PopupClosedTutorialEventData with that popup id.
template <class Data, class... Others>
std::shared_ptr<const TutorialEventData> PatternFor(const TutorialEventNode& node, TutorialEvent<Data> event,
                                                    Others... others) {
  if (node.id == event.id) return std::make_shared<Data>(node.about);
  if constexpr (sizeof...(Others) > 0) return PatternFor(node, others...);
  if (!node.about.empty()) throw Error("the event '{}' is not about anything", node.id);
  return std::make_shared<EmptyTutorialEventData>();
}

}  // namespace

void TutorialEventNode::Describe(Class<TutorialEventNode>& c) {
  c.Field("event", &TutorialEventNode::id);
  c.Field("about", &TutorialEventNode::about);
  // The pattern needs both the id and the subject, so it is built after all fields are read.
  c.AfterRead([](TutorialEventNode& node) {
    using namespace TutorialEvents;
    node.data = PatternFor(node, PopupOpened, PopupClosed, NextButtonClicked, EventTeased, EventClick);
  });
}

void TutorialConditionNode::Describe(Class<TutorialConditionNode>& c) {
  c.Field("condition", &TutorialConditionNode::data);
  c.AfterRead([](TutorialConditionNode& node) {
    // Refused at reading, because SendEvent calls the condition without a null test.
    if (!node.data) throw Error("the condition is empty");
  });
}

void TutorialStepNode::Describe(Class<TutorialStepNode>& c) {
  c.Field("step", &TutorialStepNode::id);
  c.Field("prefab", &TutorialStepNode::prefab);
  c.Field("isCheckpoint", &TutorialStepNode::isCheckpoint);
  c.AfterRead([](TutorialStepNode& node) {
    if (!node.prefab) throw Error("the step '{}' has no prefab", node.id);
  });
}

TutorialNode TutorialNode::FromJson(const Json& json) {
  constexpr ReadContext kStrict{.strict = true};
  // A null node stays a monostate, which Initialize passes over.
  if (json.IsNull()) return {};
  if (json.Find("event")) return {kivo::FromJson<TutorialEventNode>(json, kStrict)};
  if (json.Find("condition")) return {kivo::FromJson<TutorialConditionNode>(json, kStrict)};
  if (json.Find("step")) return {kivo::FromJson<TutorialStepNode>(json, kStrict)};
  json.Expected("an event, a condition or a step");
}

void TutorialFlow::Describe(Class<TutorialFlow>& c) {
  c.Field("flowId", &TutorialFlow::flowId_);
  c.Field("nodes", &TutorialFlow::nodes_);
  c.Field("requiredFlows", &TutorialFlow::requiredFlows_);
  c.Field("oneTime", &TutorialFlow::oneTime_);
}

// The nodes as read and the listeners of StepChanged are kept.
void TutorialFlow::Reset() {
  steps_.clear();
  nextStepIndex_ = 0;
  currentStep_ = nullptr;
  isRunning_ = false;
}

void TutorialFlow::Initialize() {
  // An entry is always open: event, step A, event, step B, event become {event, A}, {event, B} and
  // {event, no step}.
  steps_.emplace_back();
  for (const TutorialNode& node : nodes_) {
    if (const auto* event = std::get_if<TutorialEventNode>(&node.kind)) {
      // The entries point into nodes_, so that vector must not change while they are in use, and a
      // copied flow would point into the original's nodes.
      steps_.back().eventNodes.push_back(event);
    } else if (const auto* condition = std::get_if<TutorialConditionNode>(&node.kind)) {
      steps_.back().conditionNodes.push_back(condition);
    } else if (const auto* step = std::get_if<TutorialStepNode>(&node.kind)) {
      steps_.back().stepNode = step;
      steps_.emplace_back();
    }
  }
}

void TutorialFlow::SendEvent(std::string_view id, const TutorialEventData& data) {
  // A flow that is not running waits at its first entry, so one that has ended can start again.
  if (!isRunning_) nextStepIndex_ = 0;
  if (nextStepIndex_ >= steps_.size()) return;
  const StepData& next = steps_[nextStepIndex_];
  const auto matches = [&](const TutorialEventNode* node) { return node->id == id && node->data->Equals(data); };
  const auto holds = [](const TutorialConditionNode* node) { return node->data->IsConditionMet(); };
  // An entry without events is not entered from here, as any_of is false for an empty list, while
  // one without conditions passes. Conditions are evaluated only after an event has matched.
  if (std::ranges::any_of(next.eventNodes, matches) && std::ranges::all_of(next.conditionNodes, holds)) GoToNextStep();
}

void TutorialFlow::GoToNextStep() {
  // The index moves before StepChanged is raised, and IndexOfStepLeft counts on it: going from
  // step 0 to step 1 makes it 2, and 2 - 2 = 0. isRunning_ changes only after the handlers return.
  if (nextStepIndex_ < steps_.size()) isRunning_ = SetStep(steps_[nextStepIndex_++].stepNode);
}

// At the flow's end the handlers still see the last step as the current one.
bool TutorialFlow::SetStep(const TutorialStepNode* step) {
  const TutorialStepNode* const previous = currentStep_;
  if (step) currentStep_ = step;
  // The first step comes with a null previousStep, and the end of the flow with a null newStep.
  StepChanged({previous, step});
  if (!step) currentStep_ = nullptr;
  return step != nullptr;
}

void TutorialFlows::Describe(Class<TutorialFlows>& c) { c.Field("flows", &TutorialFlows::flows); }

void TutorialFlows::FlowData::Describe(Class<FlowData>& c) {
  c.Field("enabled", &FlowData::enabled);
  c.Field("flow", &FlowData::flow);
}

}  // namespace kivo
