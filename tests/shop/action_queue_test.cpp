/*
 * Tests a queue that runs one action at a time, and the service that keeps queues by name. Steps
 * write their calls into a shared log, and the tests compare that log after each push or update.
 * Push creates an action and starts it if the queue is idle; Update drives the current one, and a
 * completed action hands over to the next within the same call.
 */
#include "shop/actions/action_queue.h"

#include <gmock/gmock.h>

#include "shop/actions/actions.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Says at which point a step completes itself, or that it throws from Start instead.
enum class Finish { AtStart, OnUpdate, Never, Throwing };

// Writes each of its steps into a shared log.
class Step final : public AbstractAction {
 public:
  Step(std::string name, Finish finish, std::vector<std::string>& log)
      : name_(std::move(name)), finish_(finish), log_(log) {}

  void Create() override { log_.push_back(name_ + ".create"); }
  void Start() override {
    log_.push_back(name_ + ".start");
    // Thrown before any completion, so an end in the log after this must come from the queue's
    // handling of the failure.
    if (finish_ == Finish::Throwing) throw Error("{} fails", name_);
    if (finish_ == Finish::AtStart) CompleteAction();
  }
  void Update() override {
    log_.push_back(name_ + ".update");
    if (finish_ == Finish::OnUpdate) CompleteAction();
  }
  void End() override { log_.push_back(name_ + ".end"); }

 private:
  std::string name_;
  Finish finish_;
  std::vector<std::string>& log_;
};

class ActionQueueTest : public EngineTest {
 protected:
  // The step is returned as well as pushed, so that a test can complete it from outside.
  std::shared_ptr<Step> Push(const std::string& name, Finish finish) {
    auto step = std::make_shared<Step>(name, finish, log);
    queue.Push(step);
    return step;
  }

  // Emptying the log on each read lets the next expectation see just the calls made since.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  ActionQueue queue;
  std::vector<std::string> log;
};

TEST_F(ActionQueueTest, ABusyQueueOnlyPreparesAndWhatFinishesAtOnceRunsInTheSameCall) {
  Push("wait", Finish::OnUpdate);
  Push("block", Finish::AtStart);
  Push("unblock", Finish::AtStart);
  EXPECT_THAT(TakeLog(), ElementsAre("wait.create", "wait.start", "block.create", "unblock.create"));
  // The current action is not counted: three were pushed, one runs and two wait.
  EXPECT_EQ(queue.GetNumberOfAction(), 2);

  queue.Update();
  EXPECT_THAT(TakeLog(),
              ElementsAre("wait.update", "wait.end", "block.start", "block.end", "unblock.start", "unblock.end"));
  EXPECT_FALSE(queue.HasAction());
}

TEST_F(ActionQueueTest, OnlyTheCurrentActionCanEndIt) {
  Push("first", Finish::OnUpdate);
  const auto early = Push("early", Finish::Never);
  early->CompleteAction();  // still waiting: the queue takes no notice
  EXPECT_EQ(queue.GetNumberOfAction(), 1);

  queue.Update();
  // The first update ended "first" and started "early"; that part of the log is thrown away so
  // that the next one stands alone.
  TakeLog();
  queue.Update();
  EXPECT_THAT(TakeLog(), ElementsAre("early.update"));
  early->CompleteAction();
  early->CompleteAction();  // a second completion of an action that has gone is ignored too
  EXPECT_THAT(TakeLog(), ElementsAre("early.end"));
  EXPECT_FALSE(queue.HasAction());
}

TEST_F(ActionQueueTest, APausedQueueWaitsForTheNextPushToGoOn) {
  queue.SetStatus(ActionQueueStatus::Paused);
  Push("first", Finish::OnUpdate);
  queue.Update();
  EXPECT_THAT(TakeLog(), ElementsAre("first.create"));

  queue.SetStatus(ActionQueueStatus::Running);
  queue.Update();
  // Going back to Running starts nothing, and neither does an update while no action is current.
  // The next push does, and it creates its own action before it starts the one that was waiting.
  EXPECT_THAT(TakeLog(), IsEmpty());
  Push("second", Finish::AtStart);
  EXPECT_THAT(TakeLog(), ElementsAre("second.create", "first.start"));
  queue.Update();
  EXPECT_THAT(TakeLog(), ElementsAre("first.update", "first.end", "second.start", "second.end"));
}

TEST_F(ActionQueueTest, AnActionThatFailsIsDroppedAndTheRestStillRun) {
  Push("broken", Finish::Throwing);
  Push("next", Finish::AtStart);
  // The failing action still gets its end, and all within its own push. The queue is idle again by
  // the time "next" arrives, which is why that one runs through at once.
  EXPECT_THAT(TakeLog(),
              ElementsAre("broken.create", "broken.start", "broken.end", "next.create", "next.start", "next.end"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken fails")));
}

TEST_F(ActionQueueTest, WaitsAndCallbacksFinishOnAFrameNeverWhenTheyStart) {
  int calls = 0;
  // The callback returns whether it is done; the count is above zero from the first call on, so it
  // is called once.
  queue.Push<CallbackAction>([&] { return ++calls > 0; });
  queue.Push<WaitForSecondsAction>(0);
  queue.Push<WaitForSecondsAction>(0.09f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(queue.GetNumberOfAction(), 2);

  const auto step = [&] {
    Frames();
    queue.Update();
  };
  step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(queue.GetNumberOfAction(), 1);  // the zero wait is current, not done
  step();
  EXPECT_EQ(queue.GetNumberOfAction(), 0);
  // The last wait started in the step before this loop. Five frames make 0.083 seconds, short of
  // 0.09, and the sixth makes 0.1.
  for (int frame = 0; frame < 5; ++frame) step();
  EXPECT_TRUE(queue.HasAction());  // five sixtieths of a second are short of the wait
  step();
  EXPECT_FALSE(queue.HasAction());
}

TEST_F(ActionQueueTest, TheServiceMakesEachQueueOnceAndUpdatesThemAll) {
  ActionQueueService service;
  EXPECT_EQ(&service["chapter"], &service["chapter"]);
  EXPECT_NE(&service["chapter"], &service.DefaultQueue());

  service["chapter"].Push(std::make_shared<Step>("a", Finish::OnUpdate, log));
  service["other"].Push(std::make_shared<Step>("b", Finish::OnUpdate, log));
  service["other"].SetStatus(ActionQueueStatus::Paused);
  TakeLog();
  service.Update();
  // Both steps were started by their pushes, so the pause is what keeps "b" from being updated.
  EXPECT_THAT(TakeLog(), ElementsAre("a.update", "a.end"));
}

}  // namespace
}  // namespace kivo
