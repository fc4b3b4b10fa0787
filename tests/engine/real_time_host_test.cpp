#include "engine/object/real_time_host.h"

#include "engine/object/time.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

// Counts the time away as the game does: from the date at the pause to the date at the resume.
struct AwayCounter : Component {
  void OnPause(bool paused) override {
    if (paused)
      since = DateTime::UtcNow();
    else
      absences.push_back(RoundToInt((DateTime::UtcNow() - since).TotalSeconds()));
  }
  DateTime since;
  std::vector<int> absences;
};

using RealTimeHostTest = EngineTest;

TEST_F(RealTimeHostTest, EveryAbsenceIsCreditedOnce) {
  const AwayCounter& counter = Object::Create("Game").Add<AwayCounter>();
  RealTimeHost host(engine);
  const auto pass = [&](double seconds) {
    Singleton<WallClock>().simulated = DateTime::UtcNow().AddSeconds(seconds);
    host.NoticeSleep();
  };

  pass(0.5);  // a slow frame
  pass(600);  // the computer slept
  host.Step(600);
  EXPECT_LT(Time::Delta(), 0.02f);

  host.SetMinimised(true);
  pass(40);
  pass(50);  // it slept while minimised
  host.Step(90);
  host.SetMinimised(false);
  host.SetMinimised(false);
  pass(0);
  EXPECT_EQ(Time::FrameCount(), 1);

  host.SetMinimised(true);
  pass(7);
  host.PrepareToQuit();
  EXPECT_THAT(counter.absences, testing::ElementsAre(600, 90, 7));
}

}  // namespace
}  // namespace kivo
