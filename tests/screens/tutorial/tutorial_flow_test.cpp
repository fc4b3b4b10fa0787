/*
 * Drives single tutorial flows, written as JSON node lists, by sending events or stepping by hand.
 * A flow waits on the event nodes ahead of its next step, moves on when one of them matches and
 * ends when the event after its last step arrives. The fixture loads the flow, resets and
 * initializes it, and records each step change as "previous>new at current id".
 */
#include "screens/tutorial/tutorial_flow.h"

#include <fmt/format.h>

#include "engine/object/resources.h"
#include "screens/tutorial/tutorial_events.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;

class TutorialFlowTest : public EngineTest {
 protected:
  // `nodes` names events by their id and steps by a letter.
  TutorialFlow& Flow(std::string_view nodes) {
    // Doubled braces come out of the format as single ones; the lone pair takes the nodes.
    WriteAsset("Tutorial/Flows/Test.json", fmt::format(R"({{ "flowId": "test", "nodes": [{}] }})", nodes));
    flow_ = Resources::Load<TutorialFlow>("Tutorial/Flows/Test");
    flow_->Reset();
    flow_->Initialize();
    changes_ = flow_->StepChanged.Connect([this](const StepChangedEventArgs& e) {
      const auto name = [](const TutorialStepNode* step) { return step ? step->id : "-"; };
      // The current id is read inside the handler, which is why the end is recorded as "B>- at B":
      // the last step is still current while the change is announced.
      seen.push_back(fmt::format("{}>{} at {}", name(e.previousStep), name(e.newStep), flow_->CurrentStepId()));
    });
    return *flow_;
  }

  // Events that stand side by side are alternatives, so either NextButtonClicked with "ok" or
  // BirdWokeUp leads from A to B. The null entry is passed over.
  static constexpr char kTwoSteps[] = R"(
    { "event": "BirdSlept" }, { "step": "A", "prefab": "Tutorial/Steps/Say" },
    { "event": "NextButtonClicked", "about": "ok" }, { "event": "BirdWokeUp" },
    { "step": "B", "prefab": "Tutorial/Steps/Say" }, null, { "event": "PopupClosed", "about": "shop_popup" })";

  std::vector<std::string> seen;

 private:
  std::shared_ptr<TutorialFlow> flow_;
  // Declared after flow_ and so destroyed before it: the handler is cut off while the flow still
  // exists.
  Connection changes_;
};

TEST_F(TutorialFlowTest, EachMatchingEventLeadsOneStepOnAndTheEndStillShowsTheLastStep) {
  TutorialFlow& flow = Flow(kTwoSteps);
  flow.SendEvent("BirdWokeUp", EmptyTutorialEventData());  // belongs to a later step: lost
  EXPECT_FALSE(flow.IsRunning());
  flow.SendEvent("BirdSlept", EmptyTutorialEventData());
  flow.SendEvent("NextButtonClicked", NextButtonClickedTutorialEventData("other"));
  flow.SendEvent("PopupClosed", PopupClosedTutorialEventData("shop_popup"));  // for the end: lost
  EXPECT_EQ(flow.CurrentStepId(), "A");
  flow.SendEvent("BirdWokeUp", EmptyTutorialEventData());  // either event leads to B
  flow.SendEvent("PopupClosed", PopupClosedTutorialEventData("birds_popup"));
  EXPECT_TRUE(flow.IsRunning());
  flow.SendEvent("PopupClosed", PopupClosedTutorialEventData("shop_popup"));
  EXPECT_FALSE(flow.IsRunning());
  // Once the change has been announced, the id is empty.
  EXPECT_EQ(flow.CurrentStepId(), "");
  EXPECT_THAT(seen, ElementsAre("->A at A", "A>B at B", "B>- at B"));

  flow.SendEvent("BirdSlept", EmptyTutorialEventData());  // an ended flow starts over
  EXPECT_EQ(flow.CurrentStepId(), "A");
}

TEST_F(TutorialFlowTest, GoingOnByHandStopsAtTheEnd) {
  TutorialFlow& flow = Flow(kTwoSteps);
  // Three calls reach A, B and the end. The other two change nothing, as the three recorded
  // changes show.
  for (int i = 0; i < 5; ++i) flow.GoToNextStep();
  EXPECT_FALSE(flow.IsRunning());
  EXPECT_THAT(seen, ElementsAre("->A at A", "A>B at B", "B>- at B"));
}

TEST_F(TutorialFlowTest, AFlowThatBeginsWithAStepNeverStartsByItself) {
  TutorialFlow& flow = Flow(R"({ "step": "A", "prefab": "Tutorial/Steps/Say" })");
  // An empty event name must not count as a match for the start event that this flow lacks.
  flow.SendEvent("", EmptyTutorialEventData());
  EXPECT_FALSE(flow.IsRunning());
  flow.GoToNextStep();
  EXPECT_EQ(flow.CurrentStepId(), "A");
}

TEST_F(TutorialFlowTest, BrokenNodesAreNamed) {
  // In turn: a subject on an event that takes none, a step without a prefab, and a node of no
  // known kind.
  for (const char* nodes : {R"({ "event": "BirdSlept", "about": "x" })", R"({ "step": "A" })", R"({ "wait": 1 })"}) {
    SCOPED_TRACE(nodes);
    EXPECT_THROW(Flow(nodes), std::exception);
  }
}

}  // namespace
}  // namespace kivo
