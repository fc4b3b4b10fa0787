// What the first opening of a popup costs in the late game: building its contents, laying them out, and rasterising
// its sprites for the first draw list, over the first frames after it was asked for.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/draw/draw_queue.h"
#include "late_game.h"
#include "screens/popups/ui_views.h"

namespace kivo {
namespace {

constexpr int kFrames = 3;
constexpr double kFrameSeconds = 1.0 / 60;

void FirstOpening(benchmark::State& state, UIPopupShortcut<> popup) {
  double slowest = 0;
  for (auto _ : state) {
    const std::unique_ptr<Driver> game = StartLateGame();
    DrawQueue queue;
    DrawScreen(queue);  // the board as it was, so that only the popup is new
    const auto start = std::chrono::steady_clock::now();
    popup.Show();
    for (int i = 0; i < kFrames; ++i) {
      game->Frames();
      DrawScreen(queue);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    if (game->TopPopup() != popup.ID()) state.SkipWithError("The popup did not open");
    game->Quit();
  }
  state.counters["frames"] = slowest / kFrameSeconds;
}

// The popups with the most in them.
const bool registered = [] {
  for (const std::string_view id :
       {UIViews::Shop.ID(), UIViews::Birds.ID(), UIViews::UpgradePlant.ID(), UIViews::Production.ID(),
        UIViews::Warehouse.ID(), UIViews::Farms.ID(), UIViews::Settings.ID()}) {
    const UIPopupShortcut<> popup(id);
    benchmark::RegisterBenchmark(fmt::format("Popup/FirstOpening/{}", popup.ID()).c_str(), FirstOpening, popup)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace kivo
