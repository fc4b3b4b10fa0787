// Runs the tutorial: hands each tutorial event to the running flow, or offers it to those that may start; shows their
// steps; and remembers what is done. At most one flow runs at a time, and gameplay holds back while one does.
#pragma once

#include <memory>

#include "core/signal.h"
#include "frame/services/service.h"
#include "screens/tutorial/tutorial_record.h"

namespace kivo {

class TutorialEventData;
class TutorialFlow;
class TutorialPanel;
struct StepChangedEventArgs;

struct FlowEventArgs {
  std::string flowId;
};

class TutorialService final : public AbstractService {
 public:
  TutorialService(std::unique_ptr<ITutorialPersistency> persistency, std::unique_ptr<ITutorialAnalytics> analytics);

  void OnInit() override;
  void OnDestroy() override;
  void InitializePanel();

  bool IsTutorialActive() const { return currentFlow_ != nullptr; }
  std::string_view CurrentFlowId() const;  // both empty when no flow runs
  std::string_view CurrentStepId() const;
  bool IsFlowCompleted(std::string_view id) const;
  bool IsStepCompleted(std::string_view id) const;
  const TutorialData& GetTutorialData() const { return data_; }

  // Does not stop the flow if it is running.
  void SetFlowCompleted(const std::string& flowId);
  void GoToNextStep();
  // Shows the first step of an idle flow that may start, as if its trigger had come; for trying lessons out.
  bool StartFlow(std::string_view flowId);

  // Switched off, it ignores events but still answers what is completed.
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);

  static void DisableTutorial();  // for good
  static void NextTutorialStep();
  static void CompleteAllTutorials();

  Signal<const StepChangedEventArgs&> StepChanged;
  Signal<const FlowEventArgs&> FlowStarted;
  Signal<const FlowEventArgs&> FlowEnded;

 private:
  void InitializeFlows();
  void SendEvent(std::string_view id, const TutorialEventData& data);
  void OfferToIdleFlows(std::string_view id, const TutorialEventData& data);
  void EndCurrentFlow();
  void FlowOnStepChanged(const TutorialFlow& flow, const StepChangedEventArgs& e);
  void SetStepCompleted(const std::string& stepId);
  void SetCheckpoint(const std::string& flowId, const std::string& stepId);

  std::unique_ptr<ITutorialPersistency> persistency_;
  std::unique_ptr<ITutorialAnalytics> analytics_;
  TutorialData data_;
  std::vector<TutorialFlow*> activeFlows_;  // the flows are resources, which outlive the services
  TutorialFlow* currentFlow_ = nullptr;
  Ref<TutorialPanel> tutorialPanel_;
  bool isEnabled_ = true;
};

// Tells the tutorial of popups that open and close, each when the chapter queue has come to it.
class TutorialManager final : public AbstractService {
 public:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void GameStarted();
};

}  // namespace kivo
