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

// A save file of so many rows under keys that the game does not know, as a later version or an edit by hand would
// leave them.
std::filesystem::path WriteRowsOfUnknownKeys(const TemporaryFolder& folder, int64_t rows) {
  const std::filesystem::path file = folder.Path() / DatabaseService::kFileName;
  SqliteDatabase database(file);
  SaveFile::CreateTable(database);
  database.Execute(
      R"(with recursive n(i) as (select 1 union all select i + 1 from n where i < cast(? as integer))
         insert into "DatabaseItem" select 'unknown_' || i, '{"kind":' || i || '}', '2026-03-01 09:00:00' from n)",
      {std::to_string(rows)});
  return file;
}

// The game keeps such rows, and each quit saves.
void RowsOfUnknownKeys(benchmark::State& state) {
  const TemporaryFolder folder;
  WriteRowsOfUnknownKeys(folder, state.range(0));
  Driver game({.dataFolder = folder.Path()});
  game.Start();
  for (auto _ : state) game.Restart();
  game.Quit();
}

// The opening of such a file whose header is damaged, which reads its records for the repair at the first save. With
// a write version that SQLite does not know (0) it reads the file as it stands, only taking no write; with a changed
// format's name (1) it reads nothing of it, and the file is read through a copy in memory with the game's header.
// Nothing is written, so each iteration opens the same file.
void RowsPastADamagedHeader(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::filesystem::path file = WriteRowsOfUnknownKeys(folder, state.range(0));
  std::string bytes = ReadFile(file).value();
  if (state.range(1) == 0) bytes[18] = 3;
  if (state.range(1) == 1) bytes[0] ^= 1;
  WriteFile(file, bytes);
  for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Open(file));
  state.counters["MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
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
BENCHMARK(RowsPastADamagedHeader)
    ->Name("Start/RowsPastADamagedHeader")
    ->ArgsProduct({{100'000, 200'000, 400'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DeepestScript)->Name("Script/Deepest")->Unit(benchmark::kMicrosecond);

}  // namespace kivo
