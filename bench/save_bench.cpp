// What a whole save of the late game costs, written to the database on disk as the game does it.
#include <benchmark/benchmark.h>

#include "frame/save/database_service.h"
#include "frame/save/save_service.h"
#include "frame/services/game_services.h"
#include "late_game.h"

namespace kivo {
namespace {

void Full(benchmark::State& state) {
  const std::unique_ptr<Driver> game = StartLateGame();
  for (auto _ : state) {
    GameServices::Save().SaveAll();
    state.PauseTiming();
    game->Frames();  // so that each save has a frame's changes to write
    state.ResumeTiming();
  }
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(game->DataFolder() / DatabaseService::kFileName));
  game->Quit();
}

}  // namespace

BENCHMARK(Full)->Name("Save/Full")->Unit(benchmark::kMillisecond);

}  // namespace kivo
