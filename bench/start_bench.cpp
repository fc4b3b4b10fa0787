// What reading costs at its limits: a start on a save whose stock holds a great many kinds or whose file holds a
// great many rows, and the deepest script that a data file may hold.
#include <benchmark/benchmark.h>

#include "core/files.h"
#include "drive/driver.h"
#include "entities/contexts.h"
#include "frame/save/database_service.h"
#include "frame/save/save_file.h"
#include "frame/script/kivo_script.h"

namespace kivo {
namespace {

// Each iteration quits, which saves a stock of that many kinds, and starts again, which reads it and leaves out each
// kind, since none names an entry, as a later version's or an edit's would not; each is noted, with a warning.
void StockOfManyKinds(benchmark::State& state) {
  Driver game;
  game.Start();
  for (auto _ : state) {
    state.PauseTiming();
    auto& plants = MetaCtx().warehouse().plants;
    for (int64_t kind = 0; kind < state.range(0); ++kind) plants.Set(fmt::format("kind_{}", kind), 1);
    state.ResumeTiming();
    game.Restart();
  }
  game.Quit();
}

// Rows under keys that the game does not know, as a later version or an edit by hand would leave them. The game keeps
// them, and each quit saves.
void RowsOfUnknownKeys(benchmark::State& state) {
  const TemporaryFolder folder;
  {
    SqliteDatabase database(folder.Path() / DatabaseService::kFileName);
    SaveFile::CreateTable(database);
    database.Execute(
        R"(with recursive n(i) as (select 1 union all select i + 1 from n where i < cast(? as integer))
           insert into "DatabaseItem" select 'unknown_' || i, '{"kind":' || i || '}', '2026-03-01 09:00:00' from n)",
        {std::to_string(state.range(0))});
  }
  Driver game({.dataFolder = folder.Path()});
  game.Start();
  for (auto _ : state) game.Restart();
  game.Quit();
}

std::string NestedPrints(size_t depth) {
  std::string text;
  for (size_t level = 0; level < depth; ++level) text += "#Print(text: ";
  return text + "\"x\"" + std::string(depth, ')');
}

void DeepestScript(benchmark::State& state) {
  Driver game;
  game.Start();
  const std::string text = NestedPrints(Json::kMaxDepth);
  for (auto _ : state) benchmark::DoNotOptimize(KivoScript::ParseFunction(text));
  game.Quit();
}

// Each at three sizes, so that the growth shows: twice the size should take twice the time.
void AtThreeSizes(benchmark::internal::Benchmark* benchmark) {
  for (const int64_t size : {100'000, 200'000, 400'000}) benchmark->Arg(size);
}

}  // namespace

BENCHMARK(StockOfManyKinds)->Name("Start/StockOfManyKinds")->Apply(AtThreeSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(RowsOfUnknownKeys)->Name("Start/RowsOfUnknownKeys")->Apply(AtThreeSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepestScript)->Name("Script/Deepest")->Unit(benchmark::kMicrosecond);

}  // namespace kivo
