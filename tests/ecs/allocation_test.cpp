// Counts the allocations of this thread. The replaced operator new serves the whole test binary, and
// hands out the same memory as the standard one.
#include <gmock/gmock.h>

#include <cstdlib>
#include <new>

#include "entities/contexts.h"
#include "entities/features.h"

namespace {

thread_local long allocations = 0;

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)  // The sanitizer brings its own.
namespace {

void* Allocate(std::size_t size, std::size_t alignment) {
  ++allocations;
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  void* memory = alignment <= alignof(std::max_align_t) ? std::malloc(size != 0 ? size : 1)
                                                        : std::aligned_alloc(alignment, rounded);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#endif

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
  long Run() {
    for (int i = 0; i < 50; ++i) ids[i] = i % 2 == 0 ? "a plant whose name is too long to be kept inline" : "plant";
    const long before = allocations;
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
    return allocations - before;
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
