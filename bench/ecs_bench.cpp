// What the entity framework costs for each entity. The cost should not grow with their number.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

class SumPositionsSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit SumPositionsSystem(GameContext& game) : ReactiveSystem(game, GameMatcher::Position.Added()) {}

 private:
  bool Filter(GameEntity& entity) override { return entity.hasPosition(); }
  void Execute(const GameEntities& entities) override {
    float sum = 0;
    for (const GameEntity& entity : entities) sum += entity.position().value.x;
    benchmark::DoNotOptimize(sum);
  }
};

std::vector<GameEntityRef> CreateEntities(GameContext& game, std::int64_t count) {
  std::vector<GameEntityRef> entities;
  while (std::ssize(entities) < count) entities.push_back(game.CreateEntity());
  return entities;
}

// Times `pass`, after two that warm up: the second still fills what the first has emptied, such as the
// entities that rest before they are reused. Reports the time for each entity, and the allocations of
// each warm pass, which should be none.
template <class Pass>
void Measure(benchmark::State& state, Pass pass) {
  pass();
  pass();
  const std::int64_t before = AllocationCounter::Count();
  for (auto _ : state) pass();
  const auto allocations = static_cast<double>(AllocationCounter::Count() - before);
  using benchmark::Counter;
  state.counters["entity"] =
      Counter(static_cast<double>(state.range()), Counter::kIsIterationInvariantRate | Counter::kInvert);
  state.counters["allocs"] = Counter(allocations, Counter::kAvgIterations);
}

void ReplaceAndCollect(benchmark::State& state) {
  GameContext game;
  Feature systems;
  systems.Add<SumPositionsSystem>(game);
  const auto entities = CreateEntities(game, state.range());
  Measure(state, [&] {
    for (GameEntity& entity : entities) entity.ReplacePosition({1, 2, 3});
    systems.Execute();
  });
}

void CreateAndDestroy(benchmark::State& state) {
  GameContext game;
  const GameGroup plants = game.GetGroup(GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::Position));
  Measure(state, [&] {
    for (std::int64_t i = 0; i < state.range(); ++i) {
      GameEntity& entity = game.CreateEntity();
      entity.AddPosition({1, 2, 3});
      entity.setPlant(true);
    }
    for (GameEntity& plant : plants.Snapshot()) plant.Destroy();
  });
}

// Always takes out the oldest member, the worst case for a group that keeps its order.
void LeaveAndRejoinGroup(benchmark::State& state) {
  GameContext game;
  game.GetGroup(GameMatcher::Plant);
  const auto entities = CreateEntities(game, state.range());
  for (GameEntity& entity : entities) entity.setPlant(true);
  Measure(state, [&] {
    for (GameEntity& entity : entities) {
      entity.setPlant(false);
      entity.setPlant(true);
    }
  });
}

BENCHMARK(ReplaceAndCollect)->Name("Ecs/ReplaceAndCollect")->Arg(1'000)->Arg(10'000);
BENCHMARK(CreateAndDestroy)->Name("Ecs/CreateAndDestroy")->Arg(1'000)->Arg(10'000);
BENCHMARK(LeaveAndRejoinGroup)->Name("Ecs/LeaveAndRejoinGroup")->Arg(1'000)->Arg(10'000);

}  // namespace
}  // namespace kivo
