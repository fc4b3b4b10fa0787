/*
 * Passes frames to the engine while it runs, and turns sleep and minimising into a pause and a
 * resume, which share Resume to restart the time measurement.
 */
#include "engine/object/real_time_host.h"

namespace kivo {
namespace {

constexpr double kLeapSeconds = 3;
constexpr float kOrdinaryFrame = 1.f / 60;

}  // namespace

void RealTimeHost::NoticeSleep() {
  const DateTime before = std::exchange(lastSeen_, DateTime::UtcNow());
  if (engine_.IsPaused() || std::abs((lastSeen_ - before).TotalSeconds()) < kLeapSeconds) return;
  std::optional<DateTime>& clock = Singleton<WallClock>().simulated;
  // Dates the pause by the last sighting: asleep from 10:00 to 12:00, the game pauses at 10:00 and
  // resumes at 12:00. The earlier setting is put back before Resume.
  const std::optional<DateTime> present = std::exchange(clock, before);
  engine_.SetPaused(true);
  clock = present;
  Resume();
}

void RealTimeHost::SetMinimised(bool minimised) {
  if (minimised)
    engine_.SetPaused(true);
  else if (engine_.IsPaused())
    Resume();
}

void RealTimeHost::Resume() {
  engine_.SetPaused(false);
  lastSeen_ = DateTime::UtcNow();
  justResumed_ = true;
}

void RealTimeHost::Step(float realSeconds) {
  if (engine_.IsPaused()) return;
  // The first frame after a resume is capped, as its realSeconds may contain the time away.
  engine_.Step(std::exchange(justResumed_, false) ? std::min(realSeconds, kOrdinaryFrame) : realSeconds);
  lastSeen_ = DateTime::UtcNow();
}

void RealTimeHost::PrepareToQuit() {
  NoticeSleep();
  SetMinimised(false);
  if (justResumed_) Step(kOrdinaryFrame);
}

}  // namespace kivo
