// What the first opening of a popup costs in the late game: building its contents, laying them out, and rasterising
// its sprites, at each size that its opening shows them at, until it stands open. Each iteration is a fresh game.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/draw/draw_queue.h"
#include "late_game.h"
#include "screens/popups/ui_views.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMostFrames = 600;

double SecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// After `idleSeconds` of the board alone, drawn frame after frame as a window would.
void FirstOpening(benchmark::State& state, UIPopupShortcut<> popup, double idleSeconds) {
  double mostSeconds = 0, slowestFrame = 0;
  int frames = 0;
  for (auto _ : state) {
    const std::unique_ptr<Driver> game = StartLateGame();
    DrawQueue queue;
    DrawScreen(queue);  // the board as it was, so that only the popup is new
    for (int idle = 0; idle < RoundToInt(idleSeconds / kFrameSeconds); ++idle) {
      game->Frames();
      DrawScreen(queue);
    }
    bool opened = false;
    const Connection watch = UIPopupLayer::OnPopupOpened().Connect([&](const PopupEventArgs&) { opened = true; });
    double seconds = SecondsOf([&] { popup.Show(); });
    for (frames = 0; !opened && frames < kMostFrames; ++frames) {
      const double frame = SecondsOf([&] {
        game->Frames();
        DrawScreen(queue);
      });
      slowestFrame = std::max(slowestFrame, frame);
      seconds += frame;
    }
    if (!opened) state.SkipWithError("The popup did not open");
    state.SetIterationTime(seconds);
    mostSeconds = std::max(mostSeconds, seconds);
    game->Quit();
  }
  state.counters["frames"] = mostSeconds / kFrameSeconds;  // of work, in the slowest opening
  state.counters["slowestFrameMs"] = slowestFrame * 1e3;
  state.counters["opening"] = frames;  // frames shown until it stood open
}

// The popups with the most in them; the heaviest also at a moment of play, once the board has idled a while.
const bool registered = [] {
  const auto add = [](std::string_view name, const UIPopupShortcut<>& popup, double idleSeconds) {
    benchmark::RegisterBenchmark(fmt::format("Popup/{}/{}", name, popup.ID()).c_str(), FirstOpening, popup, idleSeconds)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  };
  for (const std::string_view id :
       {UIViews::Shop.ID(), UIViews::Birds.ID(), UIViews::UpgradePlant.ID(), UIViews::Production.ID(),
        UIViews::Warehouse.ID(), UIViews::Farms.ID(), UIViews::Settings.ID()}) {
    add("FirstOpening", UIPopupShortcut<>(id), 0);
  }
  for (const std::string_view id : {UIViews::Shop.ID(), UIViews::Birds.ID()})
    add("FirstOpeningAfterIdle", UIPopupShortcut<>(id), 3);
  return true;
}();

}  // namespace
}  // namespace kivo
