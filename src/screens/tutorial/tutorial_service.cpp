/*
 * Takes events from the dispatcher and routes them to the running flow, or to the idle flows in
 * list order until one starts. A flow answers through its StepChanged signal, on which the service
 * reports and saves the step left, shows the new one and passes the signal on. Progress must be
 * loaded before the flows are set up, because it decides which of them are listed. The panel is
 * found separately and has to be there before a flow starts.
 */
#include "screens/tutorial/tutorial_service.h"

#include <ranges>

#include "core/log.h"
#include "engine/object/resources.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "platform/preferences.h"
#include "screens/tutorial/tutorial_event_dispatcher.h"
#include "screens/tutorial/tutorial_flow.h"
#include "screens/tutorial/tutorial_panel.h"

namespace kivo {
namespace {

constexpr const char* kDisabledKey = "tutorial_disabled";
constexpr const char* kProgressColor = "00CD00";

}  // namespace

TutorialService::TutorialService(std::unique_ptr<ITutorialPersistency> persistency,
                                 std::unique_ptr<ITutorialAnalytics> analytics)
    : persistency_(std::move(persistency)), analytics_(std::move(analytics)) {}

void TutorialService::OnInit() {
  // A missing preference reads as 0, so the tutorial is on until DisableTutorial stores 1.
  isEnabled_ = Singleton<Preferences>().GetInt(kDisabledKey, 0) != 1;
  data_ = persistency_->Load();
  TutorialEventDispatcher::AddAnyEventListener(
      *this, [this](std::string_view id, const TutorialEventData& data) { SendEvent(id, data); });
  InitializeFlows();
  AbstractService::OnInit();
}

void TutorialService::OnDestroy() {
  TutorialEventDispatcher::RemoveAnyEventListener(*this);
  // The flows are resources that live on after the service, so it takes its handlers off them
  // here.
  for (TutorialFlow* flow : activeFlows_) flow->StepChanged.Disconnect(*this);
  AbstractService::OnDestroy();
}

void TutorialService::InitializeFlows() {
  activeFlows_.clear();
  for (const TutorialFlows::FlowData& listed : Resources::Load<TutorialFlows>(TutorialFlows::kPath)->flows) {
    TutorialFlow& flow = *Resources::Load<TutorialFlow>(listed.flow);
    // A finished one-time flow is never listed, so neither an event nor StartFlow can reach it.
    if (flow.IsOneTime() && IsFlowCompleted(flow.FlowId())) continue;
    flow.Reset();
    flow.Initialize();
    flow.StepChanged.Connect(*this, [this, &flow](const StepChangedEventArgs& e) { FlowOnStepChanged(flow, e); });
    activeFlows_.push_back(&flow);
  }
}

void TutorialService::InitializePanel() {
  // The start-up state that calls this decides what a failure means; the log keeps what it was.
  try {
    Object* const canvas = Object::FindWithTag("TutorialCanvas");
    // Without the canvas the panel stays null and nothing is thrown; flows can still run, but each
    // step change logs an error instead of showing the step.
    if (!canvas) return Dbg::LogError("There is no object with the tag TutorialCanvas");
    tutorialPanel_ = canvas->GetOrAdd<TutorialPanel>();
  } catch (const std::exception& exception) {
    Log::Exception(exception, "TutorialService::InitializePanel");
    throw;
  }
}

std::string_view TutorialService::CurrentFlowId() const {
  // The cast makes both branches views. Without it the result would be a temporary std::string,
  // gone before the caller reads the returned view.
  return currentFlow_ ? std::string_view(currentFlow_->FlowId()) : "";
}
std::string_view TutorialService::CurrentStepId() const { return currentFlow_ ? currentFlow_->CurrentStepId() : ""; }
bool TutorialService::IsFlowCompleted(std::string_view id) const {
  return std::ranges::count(data_.completedFlows, id) > 0;
}
bool TutorialService::IsStepCompleted(std::string_view id) const {
  return std::ranges::count(data_.completedSteps, id) > 0;
}

void TutorialService::SendEvent(std::string_view id, const TutorialEventData& data) {
  if (!isEnabled_) return;
  if (!currentFlow_) return OfferToIdleFlows(id, data);
  currentFlow_->SendEvent(id, data);
  // Tested again because handling the event may switch the tutorial off, and SetEnabled then
  // clears currentFlow_.
  if (currentFlow_ && !currentFlow_->IsRunning()) EndCurrentFlow();
}

void TutorialService::OfferToIdleFlows(std::string_view id, const TutorialEventData& data) {
  const auto isCompleted = [this](const std::string& flowId) { return IsFlowCompleted(flowId); };
  // By index: a first step may complete its own flow, which takes it off the list.
  for (size_t i = 0; i < activeFlows_.size(); ++i) {
    TutorialFlow& flow = *activeFlows_[i];
    // A flow that requires nothing passes, since all_of is true for an empty list.
    if (!std::ranges::all_of(flow.RequiredFlows(), isCompleted)) continue;
    flow.SendEvent(id, data);
    if (!flow.IsRunning()) continue;
    currentFlow_ = &flow;
    // The first flow to start takes the event; those after it in the list are not offered it.
    return FlowStarted({flow.FlowId()});
  }
}

void TutorialService::EndCurrentFlow() {
  TutorialFlow& flow = *currentFlow_;
  SetFlowCompleted(flow.FlowId());
  if (flow.IsOneTime()) {
    flow.StepChanged.Disconnect(*this);
    // SetFlowCompleted may have left this flow listed: it returns early for an id already on
    // record, and otherwise removes the last flow with that id, which may be another one. So this
    // flow is erased by its address.
    std::erase(activeFlows_, &flow);
  }
  // Cleared before the signal, so that a listener of FlowEnded sees no active tutorial and may
  // start the next flow.
  currentFlow_ = nullptr;
  FlowEnded({flow.FlowId()});
}

void TutorialService::FlowOnStepChanged(const TutorialFlow& flow, const StepChangedEventArgs& e) {
  // A step counts as completed when the flow leaves it. The analytics event goes out each time,
  // while SetStepCompleted saves only the first time.
  if (e.previousStep) {
    analytics_->SendTutorialStepEvent(flow.FlowId(), e.previousStep->id, flow.IndexOfStepLeft());
    SetStepCompleted(e.previousStep->id);
  }
  if (e.newStep && e.newStep->isCheckpoint) SetCheckpoint(flow.FlowId(), e.newStep->id);
  if (tutorialPanel_)
    tutorialPanel_->ShowStep(e.newStep);
  else
    Dbg::LogError("Tutorial started before tutorial panel initialization!");
  StepChanged(e);
}

void TutorialService::SetStepCompleted(const std::string& stepId) {
  // Steps are recorded by id alone, so one id used in two flows is completed in both at once.
  if (IsStepCompleted(stepId)) return;
  data_.completedSteps.push_back(stepId);
  persistency_->Save(data_);
  Dbg::Log("Tutorial step completed: " + stepId, kProgressColor);
}

void TutorialService::SetCheckpoint(const std::string& flowId, const std::string& stepId) {
  // There is a single checkpoint for all flows; each new one replaces the last.
  data_.checkpoint = {flowId, stepId};
  persistency_->Save(data_);
}

void TutorialService::SetFlowCompleted(const std::string& flowId) {
  if (IsFlowCompleted(flowId)) return;
  data_.completedFlows.push_back(flowId);
  persistency_->Save(data_);
  // Only the last flow listed under the id leaves the list; any other keeps its turn until the next start.
  const auto listed = std::ranges::find(activeFlows_ | std::views::reverse, flowId, &TutorialFlow::FlowId);
  // The base of a reverse iterator points one past its element, hence the step on before
  // converting. With flows a, b, a listed, completing a finds the last one, erases index 2 and
  // leaves a, b. An empty id is recorded but removes nothing.
  if (!flowId.empty() && listed != activeFlows_.rend()) activeFlows_.erase(std::next(listed).base());
  Dbg::Log("Tutorial flow completed: " + flowId, kProgressColor);
}

void TutorialService::GoToNextStep() {
  if (currentFlow_) currentFlow_->GoToNextStep();
}

bool TutorialService::StartFlow(std::string_view flowId) {
  if (currentFlow_ || !isEnabled_) return false;
  const auto listed = std::ranges::find(activeFlows_, flowId, &TutorialFlow::FlowId);
  // Here the first flow listed under the id is taken, whereas SetFlowCompleted removes the last.
  if (listed == activeFlows_.end()) return false;
  TutorialFlow& flow = **listed;
  flow.Reset();
  flow.Initialize();
  flow.GoToNextStep();
  if (!flow.IsRunning()) return false;
  currentFlow_ = &flow;
  FlowStarted({flow.FlowId()});
  return true;
}

void TutorialService::SetEnabled(bool enabled) {
  if (!enabled) {
    // currentFlow_ is cleared before the reset, so anything that reacts to the reset finds no
    // running flow. A flow stopped this way is not recorded as completed and sends no FlowEnded.
    if (TutorialFlow* running = std::exchange(currentFlow_, nullptr)) running->Reset();
    if (tutorialPanel_) tutorialPanel_->ShowStep(nullptr);
  }
  isEnabled_ = enabled;
}

void TutorialService::DisableTutorial() {
  GameServices::Tutorial().SetEnabled(false);
  // SetEnabled changes only this run; the stored value is what OnInit reads at the next start.
  Singleton<Preferences>().SetInt(kDisabledKey, 1);
}

void TutorialService::NextTutorialStep() { GameServices::Tutorial().GoToNextStep(); }

void TutorialService::CompleteAllTutorials() {
  for (const char* flowId : {"swipe", "upgrade", "event_collect", "event_claim", "event_ended", "booster_intro",
                             "unlock_new_bird", "seed_bird", "wake_up_bird", "meta_farm"}) {
    // Each id not yet on record is saved separately. The list is kept by hand, so a flow with any
    // other id is left as it is.
    GameServices::Tutorial().SetFlowCompleted(flowId);
  }
}

}  // namespace kivo
