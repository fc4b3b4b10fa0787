// Warm changes must not allocate. The counter is the benchmarks'; it counts this thread alone here.
#include <gmock/gmock.h>

#include "allocation_counter.h"
#include "entities/contexts.h"
#include "entities/features.h"

namespace kivo {
namespace {

struct Ear final : Tracked, IPositionListener, IAnyOrderListener, IDestroyedListener {
  void OnPosition(GameEntity&, Vec3 value) override { sum += value.x; }
  void OnAnyOrder(GameEntity&, const OrderedMap<std::string, int>&, double gold, double) override { sum += gold; }
  void OnDestroyed(GameEntity&) override { ++sum; }
  float sum = 0;
};

// A frame of everyday work: entities come and go, through groups, indexes, collectors and listeners.
class WarmFrame {
 public:
  WarmFrame() {
    systems.Add<GameEventSystems>(contexts);
    systems.Add<GameCleanupSystems>(contexts);
    listeners->AddAnyOrderListener(&ear);
  }

  // The number of allocations that it made.
  std::int64_t Run() {
    for (int i = 0; i < 50; ++i) ids[i] = i % 2 == 0 ? "a plant whose name is too long to be kept inline" : "plant";
    const std::int64_t before = AllocationCounter::CountOnThisThread();
    for (int i = 0; i < 50; ++i) {
      GameEntity& plant = game.CreateEntity();
      plant.AddUniqueId(std::move(ids[i]));
      plant.AddConfigId("carrot");
      plant.AddPosition({1, 2, 3});
      plant.setPlant(true);
      plant.AddPositionListener(&ear);
      plant.AddDestroyedListener(&ear);
      plant.ReplacePosition({4, 5, 6});
      plant.AddOrder({}, 2, 3);
      plant.ReplaceOrder(plant.order().requirements, 4, 5);
      plant.RemoveUniqueId();
      for (GameEntity& member : plants.Snapshot()) member.setTapped(!member.isTapped());
      plant.setDestroyed(true);
      if (i % 5 == 0) Frame();
    }
    Frame();
    return AllocationCounter::CountOnThisThread() - before;
  }

 private:
  void Frame() {
    systems.Execute();
    systems.Cleanup();
  }

  Contexts contexts;
  GameContext& game = contexts.game();
  Feature systems;
  GameGroup plants = game.GetGroup(GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::Position));
  ScopedEntity<GameEntity> listeners{game.CreateEntity()};
  Ear ear;
  std::string ids[50];  // Filled before each run, since the caller's copies are not what is counted.
};

TEST(AllocationTest, WarmChangesGroupsIndexesAndEventsAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "The sanitizer's allocator is not counted";
#endif
  WarmFrame frame;
  EXPECT_GT(frame.Run(), 0);  // Or nothing is counted.
  frame.Run();
  EXPECT_EQ(frame.Run(), 0);
}

}  // namespace
}  // namespace kivo
