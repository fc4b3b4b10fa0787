/*
 * Builds the application's singletons in a fixed order, drives one frame at a time through them
 * and shuts them down. Step sets the clocks first, then gives input, stage, routines, animation
 * and layout their turns, so that each sees what the earlier ones did in the same frame. Changes
 * of pause and focus go to the FrameEvents listeners before the stage. A quit is only recorded,
 * for the host to read.
 */
#include "engine/object/engine.h"

#include "core/log.h"
#include "engine/object/random.h"
#include "engine/object/resources.h"
#include "engine/object/scheduler.h"
#include "engine/object/screen.h"
#include "engine/object/stage.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

// A frame that took longer (a stall, a breakpoint) does not make the game leap.
constexpr float kLongestFrame = 1.f / 3;

struct RunningEngine {
  Engine* engine = nullptr;
};

}  // namespace

Engine::Engine(const EngineOptions& options) {
  // What is made here dies last, so every other singleton can use it to its own end.
  Singleton<RunningEngine>().engine = this;
  Singleton<LogStream>();
  Singleton<AppInfo>() = options.app;
  Singleton<WallClock>().simulated = options.simulatedNow;
  Singleton<AssetFolders>().roots = options.assetRoots;
  Singleton<Screen>().Resize(options.screenSize);
  Singleton<FrameClock>();
  Singleton<FrameEvents>();
  EngineRandom() = RandomGenerator(options.seed);
  Singleton<Stage>();
  Singleton<Scheduler>();
}

Engine::~Engine() { ShutDown(); }

Engine& Engine::Current() {
  Engine* const engine = Singleton<RunningEngine>().engine;
  if (!engine) throw Error("No engine is running");
  return *engine;
}

void Engine::Step(float realSeconds) {
  Stage& stage = Singleton<Stage>();
  Scheduler& routines = Singleton<Scheduler>();
  const FrameEvents& events = Singleton<FrameEvents>();
  // The simulated date takes the whole of realSeconds, but the frame clock gets a clamped value: a
  // step of 2 moves the date by 2 s and hands the clock 1/3.
  if (auto& now = Singleton<WallClock>().simulated) now = now->AddSeconds(realSeconds);
  Singleton<FrameClock>().Advance(std::clamp(realSeconds, 0.f, kLongestFrame));

  Guarded("input", events.input);
  // The remainder carries over. If the fixed step were 0.02 s, 0.05 s in hand would run two steps
  // and leave 0.01 for the next frame.
  for (unsteppedTime_ += Time::Delta(); unsteppedTime_ >= Time::kFixedDelta; unsteppedTime_ -= Time::kFixedDelta) {
    stage.FixedUpdate();
  }
  stage.Update();
  routines.ResumeTimed();
  Guarded("animation", events.animation);
  stage.LateUpdate();
  Guarded("layout", events.layout);
  routines.ResumeAtEndOfFrame();
  stage.EndFrame();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Guarded("pausing", [&] { Singleton<FrameEvents>().pauseChanged(paused); });
  Singleton<Stage>().Pause(paused);
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  Guarded("a change of focus", [&] { Singleton<FrameEvents>().focusChanged(focused); });
  Singleton<Stage>().Focus(focused);
}

void Engine::RequestQuit(int exitCode) {
  // A nonzero code sticks, while a zero can still be replaced: a plain quit followed by Fail ends
  // with 1, and so does the reverse order.
  if (ExitCode() == 0) exitCode_ = exitCode;
}

void Engine::Fail(std::string message) {
  Log::Error("{}", message);
  if (failureMessage_.empty()) failureMessage_ = std::move(message);
  RequestQuit(1);
}

void Engine::ShutDown() {
  // The flag is set before anything is called, so a call from within a quit callback returns at
  // once.
  if (std::exchange(shuttingDown_, true)) return;
  Singleton<Stage>().Quit();
  Singleton<Scheduler>().Clear();
}

}  // namespace kivo
