// What one frame of the late game costs: the engine's step alone, and with the draw list that a window would draw.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "allocation_counter.h"
#include "board/field/board_extensions.h"
#include "engine/draw/draw_queue.h"
#include "entities/contexts.h"
#include "late_game.h"

namespace kivo {
namespace {

// Keeps the board full, as the birds and the spawner would in a long game, outside the timed part.
void KeepBoardFull(benchmark::State& state) {
  if (BoardGameContextExtensions::IsBoardFull()) return;
  state.PauseTiming();
  FillBoard();
  state.ResumeTiming();
}

// The median over all frames, since a frame that sows or rasterises something new may allocate once.
void ReportAllocations(benchmark::State& state, std::vector<std::int64_t>& perFrame) {
  if (perFrame.empty()) return;
  std::nth_element(perFrame.begin(), perFrame.begin() + std::ssize(perFrame) / 2, perFrame.end());
  state.counters["allocs"] = static_cast<double>(perFrame[perFrame.size() / 2]);
}

void RunFrames(benchmark::State& state, int boardFactor, DrawQueue* queue) {
  const std::unique_ptr<Driver> game = StartLateGame(boardFactor);
  std::vector<std::int64_t> allocations;
  allocations.reserve(1 << 20);
  int drawCalls = 0;
  for (auto _ : state) {
    KeepBoardFull(state);
    const std::int64_t before = AllocationCounter::Count();
    game->Frames();
    if (queue) drawCalls = std::max(drawCalls, static_cast<int>(DrawScreen(*queue).batches.size()));
    if (allocations.size() < allocations.capacity()) allocations.push_back(AllocationCounter::Count() - before);
  }
  ReportAllocations(state, allocations);
  state.counters["plants"] = static_cast<double>(BoardGameContextExtensions::BoardPlants().Count());
  state.counters["birds"] = static_cast<double>(GameCtx().GetGroup(GameMatcher::Bird).Count());
  if (queue) state.counters["drawCalls"] = drawCalls;
  game->Quit();
}

void LateGame(benchmark::State& state) { RunFrames(state, 1, nullptr); }
void TenfoldBoard(benchmark::State& state) { RunFrames(state, 10, nullptr); }
void LateGameWithDrawList(benchmark::State& state) {
  DrawQueue queue;
  RunFrames(state, 1, &queue);
}

}  // namespace

BENCHMARK(LateGame)->Name("Frame/LateGame")->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(LateGameWithDrawList)->Name("Frame/LateGameWithDrawList")->Unit(benchmark::kMicrosecond)->MinTime(3);
BENCHMARK(TenfoldBoard)->Name("Frame/TenfoldBoard")->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace kivo
