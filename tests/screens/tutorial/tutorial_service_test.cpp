#include "screens/tutorial/tutorial_service.h"

#include <fmt/format.h>

#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_panel.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;

struct StoredRecord final : ITutorialPersistency {
  explicit StoredRecord(TutorialData& stored, int& saves) : stored(stored), saves(saves) {}
  void Save(const TutorialData& data) override {
    stored = data;
    ++saves;
  }
  TutorialData Load() override { return stored; }

  TutorialData& stored;
  int& saves;
};

struct SentSteps final : ITutorialAnalytics {
  explicit SentSteps(std::vector<std::string>& sent) : sent(sent) {}
  void SendTutorialStepEvent(const std::string& flowId, const std::string& stepId, int index) override {
    sent.push_back(fmt::format("{} {} {}", flowId, stepId, index));
  }

  std::vector<std::string>& sent;
};

// Three lessons that all begin when a bird falls asleep; the first needs a lesson that nobody has had.
class TutorialServiceTest : public EngineTest {
 protected:
  TutorialServiceTest() {
    WriteAsset("Tutorial/TutorialFlows.json", R"({ "flows": [
      { "flow": "Tutorial/Flows/NeedsIntro" }, { "flow": "Tutorial/Flows/Sleep" }, { "flow": "Tutorial/Flows/Again" } ] })");
    WriteAsset("Tutorial/Flows/NeedsIntro.json", R"({ "flowId": "needs_intro", "requiredFlows": ["intro"], "nodes": [
      { "event": "BirdSlept" }, { "step": "never", "prefab": "Tutorial/Steps/Say" }, { "event": "BirdWokeUp" } ] })");
    WriteAsset("Tutorial/Flows/Sleep.json", R"({ "flowId": "sleep", "nodes": [
      { "event": "BirdSlept" }, { "step": "sleep_1", "prefab": "Tutorial/Steps/Say" },
      { "event": "NextButtonClicked", "about": "ok" }, { "step": "sleep_2", "prefab": "Tutorial/Steps/Say", "isCheckpoint": true },
      { "event": "BirdWokeUp" } ] })");
    WriteAsset("Tutorial/Flows/Again.json", R"({ "flowId": "again", "oneTime": false, "nodes": [
      { "event": "BirdSlept" }, { "step": "again_1", "prefab": "Tutorial/Steps/Say" }, { "event": "BirdWokeUp" } ] })");
  }

  // A start of the game: the service reads what the last one stored.
  std::unique_ptr<TutorialService> Start() {
    auto service = std::make_unique<TutorialService>(std::make_unique<StoredRecord>(stored, saves),
                                                     std::make_unique<SentSteps>(sent));
    service->OnInit();
    service->FlowStarted.Connect(*service, [this](const FlowEventArgs& e) { seen.push_back("start " + e.flowId); });
    service->FlowEnded.Connect(*service, [this, s = service.get()](const FlowEventArgs& e) {
      seen.push_back(fmt::format("end {} while '{}' runs", e.flowId, s->CurrentFlowId()));
    });
    return service;
  }

  TutorialData stored;
  int saves = 0;
  std::vector<std::string> sent;
  std::vector<std::string> seen;
};

TEST_F(TutorialServiceTest, TheFirstFlowThatMayStartRunsAloneToItsEndAndIsRecordedOnce) {
  const auto service = Start();
  TutorialEvents::BirdSlept.SendEvent();
  EXPECT_EQ(service->CurrentFlowId(), "sleep");
  TutorialEvents::BirdSlept.SendEvent();  // goes only to the running flow, which does not wait for it
  TutorialEvents::NextButtonClicked.SendEvent({"ok"});
  EXPECT_EQ(service->CurrentStepId(), "sleep_2");
  EXPECT_EQ(stored.checkpoint.stepId, "sleep_2");
  TutorialEvents::BirdWokeUp.SendEvent();

  EXPECT_EQ(service->CurrentFlowId(), "");
  EXPECT_THAT(sent, ElementsAre("sleep sleep_1 0", "sleep sleep_2 1"));
  EXPECT_THAT(stored.completedSteps, ElementsAre("sleep_1", "sleep_2"));
  EXPECT_THAT(stored.completedFlows, ElementsAre("sleep"));
  EXPECT_EQ(saves, 4);  // each step, the checkpoint and the flow
  EXPECT_THAT(seen, ElementsAre("start sleep", "end sleep while '' runs"));
  // Without a panel the steps still go on, and each change says why nothing shows.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("before tutorial panel initialization")));

  // The ended flow does not come back, so the next in the list takes the next sleep.
  TutorialEvents::BirdSlept.SendEvent();
  EXPECT_EQ(service->CurrentFlowId(), "again");
  TakeErrors();
  service->OnDestroy();
}

TEST_F(TutorialServiceTest, ARestartPreparesOnlyWhatMayStillRun) {
  stored.completedFlows = {"sleep", "again"};
  auto service = Start();
  TutorialEvents::BirdSlept.SendEvent();  // a one-time flow that is done is gone; the other is listed again
  EXPECT_EQ(service->CurrentFlowId(), "again");
  TutorialEvents::BirdWokeUp.SendEvent();
  EXPECT_THAT(stored.completedFlows, ElementsAre("sleep", "again"));
  EXPECT_THAT(seen, ElementsAre("start again", "end again while '' runs"));

  TutorialEvents::BirdSlept.SendEvent();  // completed before, it stays listed and starts again
  EXPECT_EQ(service->CurrentFlowId(), "again");
  service->SetEnabled(false);
  EXPECT_EQ(service->CurrentFlowId(), "");
  TutorialEvents::BirdSlept.SendEvent();
  EXPECT_EQ(service->CurrentFlowId(), "");
  EXPECT_TRUE(service->IsFlowCompleted("sleep"));
  TakeErrors();
  service->OnDestroy();
}

// Completing a flow takes only the last one listed under its id off the list, and none for an empty id.
TEST_F(TutorialServiceTest, ACompletedIdTakesOnlyItsLastFlowOffTheList) {
  WriteAsset("Tutorial/TutorialFlows.json", R"({ "flows": [
    { "flow": "Tutorial/Flows/First" }, { "flow": "Tutorial/Flows/Second" }, { "flow": "Tutorial/Flows/Nameless" } ] })");
  WriteAsset("Tutorial/Flows/First.json", R"({ "flowId": "twin", "nodes": [
    { "event": "BirdSlept" }, { "step": "first_1", "prefab": "Tutorial/Steps/Say" }, { "event": "BirdWokeUp" } ] })");
  WriteAsset("Tutorial/Flows/Second.json", R"({ "flowId": "twin", "nodes": [
    { "event": "BirdSlept" }, { "step": "second_1", "prefab": "Tutorial/Steps/Say" }, { "event": "BirdWokeUp" } ] })");
  WriteAsset("Tutorial/Flows/Nameless.json", R"({ "nodes": [
    { "event": "BirdWokeUp" }, { "step": "nameless_1", "prefab": "Tutorial/Steps/Say" }, { "event": "BirdSlept" } ] })");
  const struct {
    std::string completed;
    const TutorialEvent<>& event;
    std::string_view shown;
  } cases[] = {
      {"twin", TutorialEvents::BirdSlept, "first_1"},
      {"", TutorialEvents::BirdWokeUp, "nameless_1"},
  };
  for (const auto& [completed, event, shown] : cases) {
    SCOPED_TRACE(completed);
    stored = {};
    const auto service = Start();
    service->SetFlowCompleted(completed);
    EXPECT_THAT(stored.completedFlows, ElementsAre(completed));
    event.SendEvent();
    EXPECT_EQ(service->CurrentStepId(), shown);
    TakeErrors();
    service->OnDestroy();
  }
}

class TutorialPanelSetUpTest : public EngineTest {};

TEST_F(TutorialPanelSetUpTest, ThePanelGoesOnTheTaggedCanvasOnceAndAMissingCanvasIsNamed) {
  TutorialService service(nullptr, nullptr);  // the panel needs neither record nor analytics
  service.InitializePanel();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("TutorialCanvas")));

  Object& canvas = Make(R"({ "name": "Tutorial", "tag": "TutorialCanvas" })");
  service.InitializePanel();
  service.InitializePanel();
  EXPECT_EQ(std::ranges::count_if(canvas.Components(), [](Component* c) { return dynamic_cast<TutorialPanel*>(c); }),
            1);
}

// Outside a running game the search for the canvas itself fails: the fault is logged and still reaches the caller.
TEST(TutorialPanelFailureTest, AFaultIsLoggedAndPassedOn) {
  TutorialService service(nullptr, nullptr);  // the panel needs neither record nor analytics
  testing::internal::CaptureStderr();
  EXPECT_THROW(service.InitializePanel(), std::exception);
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_THAT(logged, testing::HasSubstr("no application is running"));
  EXPECT_THAT(logged, testing::HasSubstr("InitializePanel"));
}

}  // namespace
}  // namespace kivo
