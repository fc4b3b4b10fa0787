// One run of the application. Whoever hosts it (the window, the driver, a test) makes an Engine, steps it, and lets it
// go; everything that exists once per application dies with it.
//
// A frame is: input, fixed steps, updates, frame and timed routines, animation, late updates, layout, end-of-frame
// routines, destruction. Drawing is the host's business and changes nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/app_info.h"
#include "core/date_time.h"
#include "core/math.h"
#include "core/signal.h"
#include "core/singleton.h"

namespace kivo {

// Where the engine's other modules hook into the frame: Singleton<FrameEvents>().
struct FrameEvents {
  Signal<> input;
  Signal<> animation;
  Signal<> layout;
  Signal<bool> focusChanged;
  Signal<bool> pauseChanged;
};

struct EngineOptions {
  AppInfo app;
  std::vector<std::filesystem::path> assetRoots;
  Vec2i screenSize{540, 960};
  uint64_t seed = 1;
  std::optional<DateTime> simulatedNow;  // if set, the date moves only with the frames
};

class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();  // shuts down, if that has not happened

  static Engine& Current();

  void Step(float realSeconds);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }

  // The host stops stepping after the present frame.
  void RequestQuit(int exitCode = 0);
  // For a fault that the application cannot go on from: logs it and quits with 1. The host shows the message.
  void Fail(std::string message);
  const std::string& FailureMessage() const { return failureMessage_; }
  bool IsQuitRequested() const { return exitCode_.has_value(); }
  int ExitCode() const { return exitCode_.value_or(0); }

  // Dispatches quit and destroys all objects.
  void ShutDown();
  bool IsShuttingDown() const { return shuttingDown_; }

 private:
  AppScope scope_;
  std::optional<int> exitCode_;
  std::string failureMessage_;
  float unsteppedTime_ = 0;
  bool paused_ = false;
  bool focused_ = true;
  bool shuttingDown_ = false;
};

}  // namespace kivo
