/*
 * Runs an entity library against small worlds and checks what entities, groups, reactive systems
 * and indexes report after each change. Most tests create entities through the fixture, change
 * their components, and then compare creation indexes, which count from 0 in a fresh context.
 * Reactive systems collect entities at the moment of a change but hand them on only when executed,
 * so a test has to watch first, change next and execute last. Expected lists are in exact order,
 * because the order of joining or collecting is part of what is promised.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ecs/errors.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Lists creation indexes in the order of the walk, so one helper serves live groups and snapshots
// alike. The index can still be read from a destroyed entity that a snapshot holds.
std::vector<int> Numbers(const auto& entities) {
  std::vector<int> numbers;
  for (const Entity& entity : entities) numbers.push_back(entity.CreationIndex());
  return numbers;
}

// Each test gets its own contexts, so the numbers in the expectations count only the entities that
// the test itself creates. The members are destroyed in reverse order, which takes the systems
// down before the contexts they watch.
class EcsTest : public testing::Test {
 protected:
  GameEntity& NewPlant() {
    GameEntity& plant = game.CreateEntity();
    plant.setPlant(true);
    return plant;
  }

  // A system that notes, in `seen`, everything that it collects.
  System& Watch(const Trigger<GameEntity>& trigger) {
    // The filter lets everything through, so `seen` shows exactly what the trigger collected. The
    // lambda holds `this`, so the system must not run after the fixture is gone.
    return systems.Add<OneLineReactiveSystem<GameEntity>>(
        game, trigger, [](GameEntity&) { return true; }, [this](GameEntity& e) { seen.push_back(e.CreationIndex()); });
  }
  std::vector<int> Collected() {
    systems.Execute();
    // Leaves `seen` empty, so that a second call in the same test reports only what was collected
    // since the first.
    return std::exchange(seen, {});
  }

  Contexts contexts;
  GameContext& game = contexts.game();
  Feature systems;
  std::vector<int> seen;
};

TEST_F(EcsTest, MisuseNamesTheComponentAndChangesNothing) {
  GameEntity& entity = NewPlant();
  EXPECT_THAT([&] { entity.gold(); }, ThrowsMessage<MissingComponentError>("Game entity 0 (Plant) has no Gold"));
  EXPECT_THROW(entity.RemoveGold(), MissingComponentError);
  EXPECT_THROW(entity.NotifyGoldChanged(), MissingComponentError);
  // Replacing a component that is not there adds it, which is why the following Add is the one
  // that throws. The value must still be 1 after that.
  entity.ReplaceGold(1);
  EXPECT_THAT([&] { entity.AddGold(2); }, ThrowsMessage<DuplicateComponentError>(HasSubstr("Gold")));
  EXPECT_EQ(entity.gold().value, 1);
  // An empty handle throws when it is followed, instead of leading to a null entity.
  EXPECT_THROW(GameEntityRef()->Destroy(), EntityError);
}

TEST_F(EcsTest, AHandleKeepsADestroyedEntityDisabledAndNeverSeesAnother) {
  const GameEntityRef held = NewPlant();
  held->AddGold(1);
  held->Destroy();
  GameEntity& late = NewPlant();
  late.Destroy();
  // This handle is taken only after the entity was destroyed, unlike `held`, which existed before.
  const GameEntityRef heldLate = late;
  // Gives the context 500 chances to reuse the storage of the two held entities. Were either
  // reused, its creation index would no longer be 0 or 1.
  for (int i = 0; i < 500; ++i) NewPlant().Destroy();

  EXPECT_TRUE(held);
  EXPECT_FALSE(held.IsEnabled() || held->isPlant() || held->hasGold());
  EXPECT_EQ(held->CreationIndex(), 0);
  EXPECT_EQ(heldLate->CreationIndex(), 1);
  // Clearing a flag that is already clear changes nothing and so is allowed on a disabled entity;
  // setting it would be a change and throws.
  EXPECT_NO_THROW(held->setPlant(false));
  EXPECT_THROW(held->setPlant(true), DisabledEntityError);
  EXPECT_THROW(held->ReplaceGold(1), DisabledEntityError);
  EXPECT_THROW(held->RemoveGold(), DisabledEntityError);
  EXPECT_THROW(held->Destroy(), DisabledEntityError);
}

TEST_F(EcsTest, HandlesAndSystemsMayOutliveTheirContext) {
  auto shortLived = std::make_unique<GameContext>();
  // The filter and the action may be null here because this system is never executed.
  systems.Add<OneLineReactiveSystem<GameEntity>>(*shortLived, GameMatcher::TransitionGameState, nullptr, nullptr);
  const GameEntityRef first = shortLived->CreateEntity();
  const ScopedEntity<GameEntity> second = shortLived->CreateEntity();
  // The two entities point at each other, so neither could be let go by counting references alone
  // when the context goes.
  first->AddTransitionGameState(*second);
  second->AddTransitionGameState(first);
  shortLived.reset();
  EXPECT_FALSE(first.IsEnabled() || first->hasTransitionGameState() || second);
}

// A removed or destroyed component keeps no entity from being used again, also when two point at each other.
TEST_F(EcsTest, WhatIsRemovedLetsGoOfTheEntitiesItHeld) {
  // Compares addresses only and never follows `gone`. Each fresh entity is destroyed before the
  // comparison, so its storage is free again for the next search.
  const auto isUsedAgain = [&](const GameEntity* gone) {
    for (int i = 0; i < 200; ++i) {
      GameEntity& fresh = game.CreateEntity();
      fresh.Destroy();
      if (&fresh == gone) return true;
    }
    return false;
  };
  const auto point = [](GameEntity& from, GameEntity& to) { from.AddMove({}, {}, to, 1, 0, {}, false); };

  GameEntity& mover = game.CreateEntity();
  GameEntity* target = &game.CreateEntity();
  point(mover, *target);
  // The target is destroyed while the mover's component still refers to it; only removing that
  // component makes the target free for reuse.
  target->Destroy();
  mover.RemoveMove();
  EXPECT_TRUE(isUsedAgain(target));

  GameEntity* first = &game.CreateEntity();
  GameEntity* second = &game.CreateEntity();
  point(*first, *second);
  point(*second, *first);
  first->Destroy();
  second->Destroy();
  EXPECT_TRUE(isUsedAgain(first));
  EXPECT_TRUE(isUsedAgain(second));
}

TEST_F(EcsTest, ReplacingAComponentWithItsOwnFieldsLeavesReferencesGood) {
  GameEntity& entity = game.CreateEntity();
  entity.AddBlocked({"gate", "fence"});
  const std::string* first = &entity.blocked().blockers[0];
  // The argument is a reference into the very component being replaced. Clearing or rebuilding the
  // old value before copying would lose the names or move them.
  entity.ReplaceBlocked(entity.blocked().blockers);
  EXPECT_EQ(&entity.blocked().blockers[0], first);
  EXPECT_THAT(entity.blocked().blockers, ElementsAre("gate", "fence"));
}

// Kinds from all three words of the mask, flags between them, and entities in several pages of each kind.
TEST_F(EcsTest, EachComponentKeepsItsValuesWhileOthersComeAndGo) {
  std::vector<GameEntityRef> many;
  for (int i = 0; i < 300; ++i) {
    many.push_back(game.CreateEntity());
    // Positions skip multiples of 3 and gold skips multiples of 2, so neighbours differ: entity 9
    // has only gold, entity 10 only a position, entity 6 neither.
    if (i % 3 != 0) many.back()->AddPosition({static_cast<float>(i), 0, 0});
    if (i % 2 != 0) many.back()->AddGold(i);
  }
  for (int i = 0; i < 300; i += 7) many[i]->Destroy();
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    if (i % 7 == 0) continue;
    // Here -1 stands for a missing component, so that presence and value are checked in one
    // comparison.
    EXPECT_EQ(many[i]->hasPosition() ? many[i]->position().value.x : -1, i % 3 != 0 ? i : -1);
    EXPECT_EQ(many[i]->hasGold() ? many[i]->gold().value : -1, i % 2 != 0 ? i : -1);
  }

  GameEntity& entity = game.CreateEntity();
  // Reads in a fixed order, whatever the order of adding, so the lists below differ only when a
  // component or a value does.
  const auto values = [&] {
    std::vector<std::string> found;
    if (entity.hasBoardLimit()) found.push_back(fmt::format("limit {}", entity.boardLimit().amount));
    if (entity.hasGold()) found.push_back(fmt::format("gold {}", entity.gold().value));
    if (entity.hasPosition()) found.push_back(fmt::format("x {}", entity.position().value.x));
    if (entity.hasUniqueId()) found.push_back(entity.uniqueId().id);
    if (entity.hasWorldCurrency()) found.push_back(entity.worldCurrency().id);
    return found;
  };
  entity.AddWorldCurrency("coin", 1);
  entity.setTapped(true);
  entity.AddPosition({3, 0, 0});
  entity.setBird(true);
  entity.AddGold(7);
  entity.AddUniqueId("u");
  entity.AddBoardLimit(12);
  entity.setPlant(true);
  EXPECT_THAT(values(), ElementsAre("limit 12", "gold 7", "x 3", "u", "coin"));

  entity.RemoveGold();
  entity.setBird(false);
  entity.ReplacePosition({4, 0, 0});
  EXPECT_THAT(values(), ElementsAre("limit 12", "x 4", "u", "coin"));
  entity.RemoveBoardLimit();
  entity.RemoveWorldCurrency();
  entity.AddGold(8);
  EXPECT_THAT(values(), ElementsAre("gold 8", "x 4", "u"));
  EXPECT_TRUE(entity.isTapped() && entity.isPlant() && !entity.isBird());
  // The names come out alphabetically, not in the order in which they were added.
  EXPECT_THAT(entity.ToString(), HasSubstr("(Gold, Plant, Position, Tapped, UniqueId)"));

  entity.Destroy();
  for (int i = 0; i < 100; ++i) game.CreateEntity().Destroy();  // so that it is recycled
  GameEntity& fresh = game.CreateEntity();
  fresh.AddPosition({5, 0, 0});
  // Neither components nor flags of the earlier entity may show up in the new one.
  EXPECT_THAT(fresh.ComponentIndices(), ElementsAre(GameComponentsLookup::Position));
  EXPECT_EQ(fresh.position().value.x, 5);
}

TEST_F(EcsTest, GroupsFollowTheirMatcherInJoiningOrder) {
  std::vector<GameEntityRef> plants;
  for (int i = 0; i < 8; ++i) plants.push_back(NewPlant());
  const GameGroup standing = game.GetGroup(GameMatcher::Plant.NoneOf(GameMatcher::Destroyed));
  const GameGroup special = game.GetGroup(GameMatcher::Plant.AnyOf(GameMatcher::GoldenSeed, GameMatcher::Gold));
  // Leaves 2, 5 and 7 standing. Entity 1 comes back on the next line and joins at the end, giving
  // 2, 5, 7, 1.
  for (const int i : {0, 1, 3, 4, 6}) plants[i]->setDestroyed(true);
  plants[1]->setDestroyed(false);
  plants[7]->AddGold(1);
  plants[2]->setGoldenSeed(true);
  // Replacing a value keeps the entity's place, so 7 stays ahead of 2 in `special`.
  plants[7]->ReplaceGold(2);
  EXPECT_THAT(Numbers(standing), ElementsAre(2, 5, 7, 1));
  EXPECT_THAT(Numbers(special), ElementsAre(7, 2));
  // An equal matcher finds the same group: a new one would be in order of creation.
  const auto same = GameMatcher::AllOf(GameMatcher::Plant).NoneOf(GameMatcher::Destroyed);
  EXPECT_THAT(Numbers(game.GetGroup(same).Snapshot()), ElementsAre(2, 5, 7, 1));
  // A matcher that also excludes a component cannot be one of the alternatives of AnyOf; single
  // components can, as above.
  EXPECT_THROW(GameMatcher::AnyOf(same), EntityError);
}

TEST_F(EcsTest, OnlyASnapshotMayBeWalkedWhileTheGroupChanges) {
  for (int i = 0; i < 3; ++i) NewPlant();
  const GameGroup plants = game.GetGroup(GameMatcher::Plant);
  const auto uproot = [](const auto& entities) {
    for (GameEntity& plant : entities) plant.Destroy();
  };
  // The first plant is destroyed before the walk notices the change and throws, so the snapshot
  // taken next holds only 1 and 2.
  EXPECT_THROW(uproot(plants), EntityError);
  const GameEntities outer = plants.Snapshot();
  uproot(plants.Snapshot());
  EXPECT_TRUE(plants.Empty());
  // The outer snapshot keeps its entities although all of them are destroyed by now.
  EXPECT_THAT(Numbers(outer), ElementsAre(1, 2));
}

TEST_F(EcsTest, AddedCollectsEachEntityOnceAndOnlyForComponentsOfTheMatcher) {
  // This entity, number 0, matches before the system starts to watch and is therefore not
  // collected.
  NewPlant().AddGold(0);
  Watch(GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::Gold));
  GameEntity& first = NewPlant();
  GameEntity& second = NewPlant();
  second.AddGold(1);
  first.AddGold(1);
  // The second entity is collected already and keeps its first place, hence 2, 1.
  second.ReplaceGold(2);
  EXPECT_THAT(Collected(), ElementsAre(2, 1));

  // Scale is not in the matcher and the flag is already set, so neither line collects. The
  // replacement after them does, even though the value stays 2.
  first.ReplaceScale({});
  first.setPlant(true);
  second.ReplaceGold(2);
  EXPECT_THAT(Collected(), ElementsAre(2));
}

TEST_F(EcsTest, RemovedCollectsRemovalsAndDestructionButNotReplacement) {
  Watch(GameMatcher::Gold.Removed());
  for (int i = 0; i < 3; ++i) game.CreateEntity().AddGold(i);
  // A snapshot, because the lines below change the entities while they are still being looked up
  // by position.
  const GameEntities coins = game.GetEntities().Snapshot();
  coins[0].ReplaceGold(5);
  coins[2].Destroy();
  coins[1].RemoveGold();
  EXPECT_THAT(Collected(), ElementsAre(2, 1));
}

TEST_F(EcsTest, ADestroyedEntityDoesNotPassThroughGroupsOnItsWayOut) {
  GameEntity& plant = NewPlant();
  plant.setDestroyed(true);
  Watch(GameMatcher::Plant.NoneOf(GameMatcher::Destroyed).AddedOrRemoved());
  // Taking Destroyed off before Plant would make the entity match for a moment and be collected on
  // its way out.
  plant.Destroy();
  EXPECT_THAT(Collected(), IsEmpty());
}

TEST_F(EcsTest, NestedSystemsAreClearedAndDeactivatedTogether) {
  Feature outer;
  outer.Add<Feature>().Add<OneLineReactiveSystem<GameEntity>>(
      game, GameMatcher::Plant, [](GameEntity& e) { return e.isPlant(); }, [](GameEntity& e) { e.AddGold(1); });
  NewPlant();
  // Plant 0 is dropped here. Plant 1 is dropped by deactivating, plant 2 comes while nothing
  // watches, and plant 3 fails the filter, which leaves only plant 4 to get gold.
  outer.Clear();
  outer.Execute();
  NewPlant();
  outer.Deactivate();
  NewPlant();
  outer.Activate();
  NewPlant().setPlant(false);
  NewPlant();
  outer.Execute();
  EXPECT_THAT(Numbers(game.GetGroup(GameMatcher::Gold)), ElementsAre(4));
}

TEST_F(EcsTest, UniqueComponentsAreCheckedOnLookUpAndGoWithTheirEntity) {
  EXPECT_THROW(game.boardLimit(), MissingComponentError);
  // The first call creates the entity and the second reuses it, so the count below is 1.
  game.ReplaceBoardLimit(12);
  game.ReplaceBoardLimit(13);
  EXPECT_THAT(
      [&] { game.SetBoardLimit(1); },
      ThrowsMessage<EntityError>("Could not set BoardLimit!\nGame already has an entity with BoardLimitComponent!\n"
                                 "You should check if the context already has a boardLimitEntity before "
                                 "setting it or use context.ReplaceBoardLimit()."));
  EXPECT_EQ(game.Count(), 1);
  EXPECT_EQ(game.boardLimit().amount, 13);

  GameEntity& rival = game.CreateEntity();
  rival.AddBoardLimit(2);
  // With two holders even the question whether there is one throws, until the rival is gone.
  EXPECT_THROW(game.hasBoardLimit(), SingleEntityError);
  rival.Destroy();
  game.boardLimitEntity()->AddBoard({1, 1});
  // Removing the unique component destroys its whole entity, so the Board added to that entity
  // goes too.
  game.RemoveBoardLimit();
  EXPECT_FALSE(game.hasBoard());

  game.setMetaFarmState(true);
  game.setMetaFarmState(true);
  EXPECT_EQ(game.Count(), 1);
  game.setMetaFarmState(false);
  EXPECT_EQ(game.Count(), 0);
}

TEST_F(EcsTest, APrimaryIndexRefusesASecondEntityAndKeepsTheFirst) {
  const GameGroup named = game.GetGroup(GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::UniqueId));
  GameEntity& winner = NewPlant();
  GameEntity& loser = NewPlant();
  winner.AddUniqueId("a");
  EXPECT_THROW(loser.AddUniqueId("a"), EntityIndexError);
  // The loser is refused by the index but still has the component, so it counts as a member of the
  // group.
  EXPECT_EQ(named.Count(), 2);
  loser.Destroy();
  // Destroying the loser must not take away the entry that belongs to the winner under the same
  // key.
  EXPECT_TRUE(game.GetEntityWithUniqueId("a") == winner);
  EXPECT_FALSE(game.GetEntityWithUniqueId("A") || contexts.meta().GetEntityWithUniqueId("a"));

  winner.ReplaceUniqueId("b");
  EXPECT_FALSE(game.GetEntityWithUniqueId("a"));
  EXPECT_TRUE(game.GetEntityWithUniqueId("b") == winner);
  contexts.Reset();
  EXPECT_FALSE(game.GetEntityWithUniqueId("b"));
  // A reset starts the numbering again at 0, and the reference to the context stays usable.
  EXPECT_EQ(game.CreateEntity().CreationIndex(), 0);
  EXPECT_THROW(game.GetEntityIndex("Nothing"), EntityIndexError);
}

TEST_F(EcsTest, AMultiValuedLookUpIsLiveEvenAfterAMiss) {
  // Asked for before any carrot exists; the same group has to fill up later while 38 other keys
  // are added.
  const GameGroup carrots = game.GetEntitiesWithConfigId("carrot");
  for (int i = 0; i < 40; ++i) game.CreateEntity().AddConfigId(i % 20 == 3 ? "carrot" : std::to_string(i));
  EXPECT_THAT(Numbers(carrots), ElementsAre(3, 23));
  carrots.First()->ReplaceConfigId("corn");
  EXPECT_THAT(Numbers(carrots), ElementsAre(23));
}

TEST_F(EcsTest, AGridElementIsFoundByEveryCellThatItCovers) {
  const auto at = [&](int layer, Vec2i cell) { return ContextsExtensions::GetEntityAtGridCell(game, 0, layer, cell); };
  const auto place = [&](Vec3i corner) -> GameEntity& {
    GameEntity& element = game.CreateEntity();
    element.AddGridElementSize({2, 2});
    element.AddGridElementDefinition(0);
    element.AddGridElementPosition(corner);
    return element;
  };
  // The third coordinate is the layer. From corner (2, 3) a 2 by 2 element covers x 2 to 3 and y 3
  // to 4, so (4, 3) is just outside.
  GameEntity& barn = place({2, 3, 1});
  EXPECT_TRUE(at(1, {2, 3}) == barn && at(1, {3, 4}) == barn);
  EXPECT_FALSE(at(0, {2, 3}) || at(1, {4, 3}));

  // This one would cover (2, 3) as well, which the barn holds. The refusal must leave none of its
  // other cells, such as (1, 2), entered.
  EXPECT_THROW(place({1, 2, 1}), EntityIndexError);
  EXPECT_FALSE(at(1, {1, 2}));

  // The new cells overlap the barn's own old ones, for example (3, 3), and that must not count as
  // a collision.
  barn.ReplaceGridElementPosition({3, 3, 1});
  EXPECT_TRUE(!at(1, {2, 3}) && at(1, {4, 4}) == barn);
  // The flag alone frees the cells, although the entity itself still exists.
  barn.setDestroyed(true);
  EXPECT_FALSE(at(1, {4, 4}));
}

}  // namespace
}  // namespace kivo
