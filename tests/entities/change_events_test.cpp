/*
 * Checks how component changes on entities reach listeners, in what order and in which frame. The
 * fixture runs event and cleanup systems over one set of contexts, and the listeners write to a
 * log that each simulated frame returns and empties. A change is therefore made first, and the
 * next frame's log shows what was heard. Callbacks that alter entities or throw in the middle of a
 * pass get their own tests, as do memory use and the fixed order of the event systems.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "ecs/errors.h"
#include "entities/contexts.h"
#include "entities/features.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes what it hears into a log that all ears share, as "x:work(entity)=value".
struct Ear final : Tracked,
                   IBirdWorkListener,
                   IBirdWorkRemovedListener,
                   IAnyBirdWorkListener,
                   IAnyBirdWorkRemovedListener,
                   IDestroyedListener {
  Ear(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}

  void OnBirdWork(GameEntity& e, int current, int) override { Hear("work", e, fmt::format("={}", current)); }
  void OnAnyBirdWork(GameEntity& e, int, int) override { Hear("any", e); }
  void OnBirdWorkRemoved(GameEntity& e) override { Hear("removed", e); }
  void OnAnyBirdWorkRemoved(GameEntity& e) override { Hear("anyRemoved", e); }
  void OnDestroyed(GameEntity& e) override { Hear("destroyed", e); }

  void Hear(std::string_view what, GameEntity& entity, std::string_view values = "") {
    // Logged before the hook runs, so the entry remains even if the hook throws. CreationIndex
    // tells the entities apart: bird is 0 and other is 1.
    log.push_back(fmt::format("{}:{}({}){}", name, what, entity.CreationIndex(), values));
    // The hook is taken out before it is called, so it runs once and cannot be triggered again
    // from inside itself.
    if (next) std::exchange(next, nullptr)();
  }

  std::string name;
  std::vector<std::string>& log;
  std::function<void()> next;  // Runs inside the next callback.
};

class ChangeEventsTest : public testing::Test {
 protected:
  ChangeEventsTest() {
    systems.Add<GameCleanupSystems>(contexts);
    systems.Add<GameEventSystems>(contexts);
    systems.Add<InputCleanupSystems>(contexts);
  }

  // Execute sends the events and Cleanup follows. If a listener throws, neither Cleanup nor the
  // exchange is reached, so the log keeps its entries for the next call.
  std::vector<std::string> Frame() {
    systems.Execute();
    systems.Cleanup();
    return std::exchange(log, {});
  }

  Contexts contexts;
  GameContext& game = contexts.game();
  Feature systems;
  std::vector<std::string> log;
  // The ears hold a reference to the log, so it has to be declared before them and outlive them.
  Ear x{"x", log}, y{"y", log}, z{"z", log};
  GameEntity& bird = game.CreateEntity();
  GameEntity& other = game.CreateEntity();
};

TEST_F(ChangeEventsTest, OnlyWhatStillHoldsIsReportedAndOnlyOnce) {
  bird.AddBirdWork(1, 9);
  bird.AddBirdWorkListener(&x);
  bird.AddBirdWorkRemovedListener(&x);
  bird.RemoveBirdWork();
  bird.AddBirdWork(2, 9);
  bird.ReplaceBirdWork(3, 9);
  other.AddBirdWork(7, 9);
  // Events report the state at the time of the pass. The component was removed and added again, so
  // the removal is not mentioned and the last value, 3, is the one reported.
  EXPECT_THAT(Frame(), ElementsAre("x:work(0)=3"));
  EXPECT_THAT(Frame(), IsEmpty());

  bird.ReplaceBirdWork(4, 9);
  bird.RemoveBirdWork();
  EXPECT_THAT(Frame(), ElementsAre("x:removed(0)"));
}

TEST_F(ChangeEventsTest, EveryListIsCalledForOneChangedEntityBeforeTheNext) {
  bird.AddAnyBirdWorkListener({&x, &y});
  game.CreateEntity().AddAnyBirdWorkListener(&z);
  other.AddBirdWork(1, 9);
  bird.AddBirdWork(1, 9);
  // Entity 1 changed first and so comes first. For it the lists of both carriers are called, x and
  // y and then z, before entity 0 has its turn.
  EXPECT_THAT(Frame(), ElementsAre("x:any(1)", "y:any(1)", "z:any(1)", "x:any(0)", "y:any(0)", "z:any(0)"));
}

TEST_F(ChangeEventsTest, ACallbackDoesNotDisturbThePassThatItIsIn) {
  bird.AddBirdWorkListener({&x, &y});
  // The running pass keeps its own list and value: y is still called, and with 1, although it was
  // removed and the value is already 2. The new value, and z in place of y, show up in the next
  // frame.
  x.next = [&] {
    bird.ReplaceBirdWork(2, 9);
    bird.RemoveBirdWorkListener(&y);
    bird.AddBirdWorkListener(&z);
  };
  bird.AddBirdWork(1, 9);
  EXPECT_THAT(Frame(), ElementsAre("x:work(0)=1", "y:work(0)=1"));
  EXPECT_THAT(Frame(), ElementsAre("x:work(0)=2", "z:work(0)=2"));
}

TEST_F(ChangeEventsTest, WhatACallbackDestroysIsSkipped) {
  auto mortal = std::make_unique<Ear>("mortal", log);
  ScopedEntity<GameEntity> carrier = game.CreateEntity();
  bird.AddAnyBirdWorkListener({&x, mortal.get(), &y});
  carrier->AddAnyBirdWorkListener(&z);
  // Destroys a later listener of the same list, the carrier of another list and an entity whose
  // change is still waiting. The pass has to check for all three before it goes on, since it would
  // otherwise touch what is gone.
  x.next = [&] {
    mortal.reset();
    carrier.Reset();
    other.Destroy();
  };
  bird.AddBirdWork(1, 9);
  other.AddBirdWork(1, 9);
  EXPECT_THAT(Frame(), ElementsAre("x:any(0)", "y:any(0)"));
  bird.RemoveAnyBirdWorkListener(&y);
  // Just x is left: the destroyed listener no longer counts, though nobody removed it.
  EXPECT_EQ(bird.anyBirdWorkListener().size(), 1);
}

TEST_F(ChangeEventsTest, AListenerThatThrowsLosesOnlyTheRestOfItsRun) {
  bird.AddBirdWorkListener({&x, &y});
  other.AddAnyBirdWorkListener(&z);
  x.next = [] { throw Error("deaf"); };
  bird.AddBirdWork(1, 9);
  EXPECT_THROW(Frame(), Error);
  // The first entry was left over from the frame that threw. y is not called later for the lost
  // run, but the event system that had not had its turn still reports to z.
  EXPECT_THAT(Frame(), ElementsAre("x:work(0)=1", "z:any(0)"));
}

TEST_F(ChangeEventsTest, RegistrationsAreCountedAndTheLastTakesTheComponentAlong) {
  bird.AddBirdWorkListener(&x);
  Subscription again = bird.SubscribeBirdWork(&x);
  // Removing a listener that is not in the list does nothing as long as the entity has a list.
  bird.RemoveBirdWorkListener(&y);
  bird.AddBirdWork(1, 9);
  EXPECT_THAT(Frame(), ElementsAre("x:work(0)=1", "x:work(0)=1"));

  // Assigning a new subscription ends the old one, so one registration of x remains on bird.
  again = other.SubscribeBirdWork(&x);
  // With false the emptied list stays on the entity. The next call, without it, takes the
  // component away, and after that a plain removal throws while the Try form does not.
  bird.RemoveBirdWorkListener(&x, false);
  EXPECT_TRUE(bird.birdWorkListener().empty());
  bird.RemoveBirdWorkListener(&x);
  EXPECT_THROW(bird.RemoveBirdWorkListener(&x), MissingComponentError);
  EXPECT_NO_THROW(bird.TryRemoveBirdWorkListener(&x));

  // The list that the destroyed entity gives back must not bring its listeners to the next owner.
  other.Destroy();
  bird.AddBirdWorkListener(&y);
  EXPECT_EQ(bird.birdWorkListener().size(), 1);
}

TEST_F(ChangeEventsTest, CleanupComesAfterTheEventsAndIsReportedInTheNextFrame) {
  bird.AddBirdWork(1, 9);
  bird.AddDestroyedListener(&x);
  bird.AddBirdWorkRemovedListener(&x);
  bird.setDestroyed(true);
  other.AddAnyBirdWorkRemovedListener(&y);
  other.setTapped(true);
  other.AddPutDown({}, {});
  contexts.input().CreateEntity().AddInputData({}, {});

  // The flagged bird is destroyed in Cleanup, after its event was sent. Its own removal listener
  // goes with it, so the loss of its work is heard one frame later by other's listener alone.
  EXPECT_THAT(Frame(), ElementsAre("x:destroyed(0)"));
  EXPECT_FALSE(other.isTapped() || other.hasPutDown());
  EXPECT_EQ(game.Count(), 1);
  // The input entity disappears as a whole, whereas the tap and the put-down are merely taken off
  // an entity that stays.
  EXPECT_EQ(contexts.input().Count(), 0);
  EXPECT_THAT(Frame(), ElementsAre("y:anyRemoved(0)"));
}

TEST_F(ChangeEventsTest, SteadyChurnDoesNotGrowTheHeap) {
  const auto churn = [&] {
    for (int i = 0; i < 1000; ++i) {
      GameEntity& entity = game.CreateEntity();
      entity.AddUniqueId("bird");
      entity.AddBirdWork(i, 9);
      entity.AddBirdWorkListener(&x);
      entity.setDestroyed(true);
      Frame();
    }
    return mallinfo2().uordblks;
  };
  // The first run fills pools and buffers, so the second should need next to nothing. Over 1000
  // rounds, a loss of 5 bytes a round would already exceed the 4096 allowed.
  const std::size_t warm = churn();
  EXPECT_LE(churn(), warm + 4096);
}

int PlaceOf(const Feature& events, std::string_view event) {
  const auto& systems = events.Children();
  const auto found = std::ranges::find(systems, fmt::format("{}EventSystem", event), [](const auto& system) {
    return static_cast<const EventSystem&>(*system).Name();
  });
  // Places count from 1. A name that is not found gives the size plus one, such as 47 for the
  // game's 46 systems, which matches no place in the table.
  return static_cast<int>(found - systems.begin()) + 1;
}

// Views rely on this order: they hear of state before destruction, and of xp before the level that it earns.
TEST(ChangeEventOrderTest, EventsRunByComponentNameWithTheLateOnesLast) {
  Contexts contexts;
  const GameEventSystems game(contexts);
  const MetaEventSystems meta(contexts);
  EXPECT_EQ(game.Children().size(), 46);
  EXPECT_EQ(meta.Children().size(), 90);
  // Events of one component need not stand together: BuildRemoved is third while Build is 74th.
  // Together with the two sizes above, the table also catches a system that is added or dropped.
  const std::tuple<const Feature*, std::string_view, int> places[] = {
      {&game, "GameAnyBird", 1},  {&game, "Move", 23},       {&game, "AnyMove", 25},     {&game, "AnyOrder", 27},
      {&game, "Order", 29},       {&game, "GameVisual", 40}, {&game, "Destroyed", 42},   {&game, "Position", 44},
      {&meta, "BuildRemoved", 3}, {&meta, "Currency", 9},    {&meta, "PlayerLevel", 51}, {&meta, "SetLevel", 63},
      {&meta, "Build", 74},       {&meta, "Level", 79},      {&meta, "AnySeedRain", 90},
  };
  for (const auto& [events, event, place] : places) EXPECT_EQ(PlaceOf(*events, event), place) << event;
}

}  // namespace
}  // namespace kivo
