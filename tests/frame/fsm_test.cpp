/*
 * Runs a small state machine whose states write each entry and exit into a shared trace, so that
 * one string shows the order of nested changes. The second test listens to a progression built on
 * the same machine.
 */
#include "frame/util/fsm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/singleton.h"

namespace kivo {
namespace {

using testing::ElementsAre;

enum class Light { Red, Green, Off };
enum class Signalled { Next, Cut, Ignored };

// Writes "+" on entry and "-" on exit. With passesOn it sends Next from inside OnEnter and writes
// "." once SendEvent has returned, which shows whether the change happened during the call.
struct Step final : FSMState<Light, Signalled> {
  Step(std::string name, std::string& trace, bool passesOn) : name(std::move(name)), trace(trace), passesOn(passesOn) {}
  void OnEnter() override {
    trace += "+" + name;
    if (!passesOn) return;
    SendEvent(Signalled::Next);
    trace += "." + name;
  }
  void OnExit() override { trace += "-" + name; }

  std::string name;
  std::string& trace;
  bool passesOn;
};

class FsmTest : public testing::Test {
 protected:
  FsmTest() {
    fsm_.AddState(Light::Green, std::make_unique<Step>("G", trace_, false));
    fsm_.AddState(Light::Red, std::make_unique<Step>("R", trace_, true), true);
    // The target is named before its state has been added, which is allowed.
    fsm_.AddAnyTransition(Signalled::Cut, Light::Off);
    fsm_.AddState(Light::Off, std::make_unique<Step>("O", trace_, false));
    fsm_.AddTransition(Light::Red, Signalled::Next, Light::Green);
    // Red now has both a transition and an end for Next; the traces show that the transition to
    // Green is taken.
    fsm_.AddEndTransition(Light::Red, Signalled::Next);
    fsm_.AddEndTransition(Light::Off, Signalled::Next);
    fsm_.OnCompleted.Connect(fsm_, [this] { trace_ += "!"; });
  }

  // Members are destroyed in reverse order, so the machine and its steps go before the trace they
  // refer to.
  AppScope app_;
  std::string trace_;
  FSM<Light, Signalled> fsm_;
};

TEST_F(FsmTest, ChangesNestAndUnknownEventsAreDropped) {
  fsm_.Start();
  EXPECT_EQ(trace_, "+R-R+G.R");
  // Green ignores the first event, and the first Cut leads to Off. The second Cut would lead to
  // the state already current and changes nothing, and Next then ends the run.
  for (const Signalled e : {Signalled::Ignored, Signalled::Cut, Signalled::Cut, Signalled::Next}) fsm_.SendEvent(e);
  EXPECT_EQ(trace_, "+R-R+G.R-G+O-O!");
  EXPECT_FALSE(fsm_.IsRunning());
  EXPECT_THROW(fsm_.AddTransition(Light::Red, Signalled::Cut, Light::Green), Error);
}

TEST_F(FsmTest, ProgressCountsStatesPlusTheCurrentOnesFraction) {
  FSMProgression progression(fsm_);
  progression.RegisterState(Light::Red);
  progression.RegisterState(Light::Green);
  std::vector<float> reports;
  progression.OnProgression.Connect(fsm_, [&](FSMProgressionEventArgs e) { reports.push_back(e.current / e.max); });

  fsm_.Start();
  // Red is no longer current, so this sends no report. Green is the second of two states, so its
  // 0.5 gives 2.5 / 2 = 1.25: a report can exceed 1.
  fsm_.GetState(Light::Red).SetCurrentProgression(0.9f);
  fsm_.GetState(Light::Green).SetCurrentProgression(0.5f);
  EXPECT_THAT(reports, ElementsAre(0.5f, 1, 1.25f));
}

}  // namespace
}  // namespace kivo
