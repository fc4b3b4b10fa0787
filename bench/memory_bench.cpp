// What the game holds without a window, and whether that grows: two game hours of the simulated player in the late
// game, with the resident memory and the number of objects taken every ten minutes. One run; its counters tell.
#include <benchmark/benchmark.h>

#include <fstream>

#include "drive/player.h"
#include "engine/object/object.h"
#include "entities/contexts.h"
#include "late_game.h"

namespace kivo {
namespace {

constexpr double kSample = 600;
constexpr int kSamples = 12;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

int64_t CountObjects(const Object& object) {
  int64_t count = 1;
  for (const Object* child : object.Children()) count += CountObjects(*child);
  return count;
}

int64_t CountObjects() {
  int64_t count = 0;
  for (const Object* root : Object::Roots()) count += CountObjects(*root);
  return count;
}

void TwoGameHours(benchmark::State& state) {
  for (auto _ : state) {
    const std::unique_ptr<Driver> game = StartLateGame();
    RunPlayer(*game, kSample);  // the pools and caches fill up in the first minutes
    const double rssBefore = ResidentMegabytes();
    const int64_t objectsBefore = CountObjects();
    double rssMost = rssBefore;
    for (int sample = 0; sample < kSamples; ++sample) {
      RunPlayer(*game, kSample);
      rssMost = std::max(rssMost, ResidentMegabytes());
    }
    state.counters["rssMB"] = rssBefore;
    state.counters["rssMostMB"] = rssMost;
    state.counters["growthMB"] = ResidentMegabytes() - rssBefore;
    state.counters["objects"] = static_cast<double>(objectsBefore);
    state.counters["objectsGrowth"] = static_cast<double>(CountObjects() - objectsBefore);
    state.counters["level"] = MetaCtx().playerLevel().currentLevel;
    game->Quit();
  }
}

}  // namespace

BENCHMARK(TwoGameHours)->Name("Memory/TwoGameHours")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace kivo
