/*
 * Plays the whole game through a driver and checks what happens on the board: sowing, ripening,
 * harvesting, coins, birds, time away and restarts. The tests set entities, timers and
 * configuration directly, let frames or seconds pass, and then read the contexts. What must be
 * compared across a restart is kept by id, and entities are looked up again afterwards. BirdsTest
 * builds on BoardTest with unlocked birds and a higher level, and steers the one sleep timer that
 * the birds share.
 */
#include <map>
#include <set>

#include "board/birds/bird_extensions.h"
#include "board/birds/bird_seeds.h"
#include "board/field/board_extensions.h"
#include "board/loading/offline_time_extensions.h"
#include "board/plants/plant_extensions.h"
#include "board/plants/plant_view.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/object/object.h"
#include "engine/object/scenes.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_service.h"
#include "support/game_test.h"

namespace kivo {
namespace {

using namespace BoardGameContextExtensions;
using WarehouseExtensions::CountInWarehouse;

constexpr char kWheat[] = "zu_wheat";
constexpr char kWinter[] = "xmas_world";

class BoardTest : public GameTest {
 protected:
  // A fixed clock gives each run the same starting time.
  BoardTest() : GameTest({.now = DateTime::FromCivil({2026, 12, 20, 9})}) {}

  // The restart loads the game anew at that level, so take references to entities only after this
  // call.
  void ReachLevel(int level) {
    game.Console(fmt::format("player_level {}", level));
    game.Restart();
  }

  void ClearBoard() {
    // This only marks the plants; the frame below lets the game remove them. A new plant may be
    // sown meanwhile, which is why callers set a limit from the current count plus the room they
    // want, and don't assume an empty board.
    for (GameEntity& plant : BoardPlants().Snapshot()) plant.setDestroyed(true);
    game.Frames();
  }

  void Enter(const std::string& world) {
    WorldHelper::EnterWorld(world);
    // The world's id alone doesn't tell that its board has been built, so both are awaited.
    game.WaitUntil(world, [&] { return MetaCtx().world().id == world && GameCtx().hasBoard(); });
    game.Wait(2);
  }

  // The finger starts 0.3 to the left and ends on the place itself: for (1, 0) it runs from (0.7,
  // 0) to (1, 0) in 0.05 seconds.
  void SwipeOver(Vec2 place) { game.Swipe(Driver::FromWorld(place - Vec2(0.3f, 0)), Driver::FromWorld(place), 0.05); }

  // A sparrow that always drops two seeds, at the board's left.
  static GameEntity& Sparrow() {
    ConfigEntity& sparrow = *ConfigManager::GetConfig("qm_bird_sparrow");
    // This writes to the shared configuration, so it holds for other sparrows in the same test
    // too.
    std::ranges::fill(sparrow.birdConfig().perkValues, 1.f);
    GameEntity& bird = GameCtx().CreateEntity();
    bird.AddConfigId("qm_bird_sparrow");
    // The landing places expected further down are reckoned from this x of 1 and y of 0.5.
    bird.AddPosition({1, 0.5f, 0});
    return bird;
  }

  // The plant's own look, inside the tile that every plant has.
  static Object& LookOf(GameEntity& plant) {
    return plant.view().controller->Owner().FindInChildren<PlantView>()->Owner();
  }

  // Keyed by unique id, so that places can be compared across a restart, when the entities
  // themselves are new.
  static std::map<std::string, Vec3> PlantPlaces() {
    std::map<std::string, Vec3> places;
    for (GameEntity& plant : BoardPlants()) places[plant.uniqueId().id] = plant.position().value;
    return places;
  }
};

TEST_F(BoardTest, PlantsFillTheBoardToItsLimitInPlayAndInTimeAway) {
  const auto expectFull = [] {
    // The last place is held back for the tutorial.
    EXPECT_THAT(GameCtx().boardLimit().amount - BoardPlants().Count(), testing::AnyOf(0, 1));
    for (GameEntity& plant : BoardPlants()) {
      EXPECT_TRUE(plant.isPlantReadyToCollect());
      EXPECT_TRUE(IsInBoard(plant.position().value));
    }
  };
  game.Wait(20);
  expectFull();

  ClearBoard();
  // An hour's credit meets an empty board, so the limit, not the time, must decide how many plants
  // appear.
  game.Away(3'600);
  game.Wait(10);
  expectFull();
}

// The credit is worth three plants with 0.2 seconds over. With ample room three are sown, their
// growth staggered as if they had been sown in turn, and the remainder stays on the timer. With
// room for two, the third plant and the remainder are both lost.
TEST_F(BoardTest, ABigCreditSowsAtOncePlantsThatHaveGrownForIt) {
  const float interval = PlantExtensions::GetSpawnInterval(), frame = Driver::kFrame;
  GameServices::Tutorial().SetFlowCompleted("swipe");  // or the last place is held back for the lesson
  for (const int room : {10, 2}) {
    SCOPED_TRACE(room);
    // Plants of the first round are still there in the second, so only those not seen before are
    // measured.
    std::set<GameEntity*> before;
    for (GameEntity& plant : BoardPlants()) before.insert(&plant);
    const int counted = GameCtx().levelSession().metrics.plantSpawned;
    GameCtx().ReplaceBoardLimit(BoardPlants().Count() + room);
    // With an interval of 5 seconds this would be 15.2: three whole intervals and 0.2 left.
    GameCtx().ReplaceSpawnPlantTimer(3 * interval + 0.2f);
    game.Frames();

    std::vector<float> grown;
    for (GameEntity& plant : BoardPlants()) {
      if (!before.contains(&plant)) grown.push_back(plant.plantProducing().currentTime);
    }
    // Oldest first, to match the expected lists whatever order the group is walked in.
    std::ranges::sort(grown, std::greater());
    if (room == 2) {  // the board is full after two, and the rest of the credit is lost
      EXPECT_THAT(grown,
                  testing::Pointwise(testing::FloatNear(1e-4f), {interval + 0.2f + 2 * frame, 0.2f + 2 * frame}));
      EXPECT_EQ(GameCtx().spawnPlantTimer().timer, 0);
      EXPECT_EQ(GameCtx().levelSession().metrics.plantSpawned, counted);
    } else {  // only the last plant of the burst counts as sown
      // With an interval of 5 and leaving the frames aside, the three have grown for 5.2, 0.2 and
      // 0 seconds. The frames are added because growth and the timer both go on during the frame
      // that sows.
      EXPECT_THAT(
          grown, testing::Pointwise(testing::FloatNear(1e-4f), {interval + 0.2f + 2 * frame, 0.2f + 2 * frame, frame}));
      EXPECT_NEAR(GameCtx().spawnPlantTimer().timer, 0.2f + frame, 1e-4f);
      EXPECT_EQ(GameCtx().levelSession().metrics.plantSpawned, counted + 1);
    }
  }
}

// With the bird at x = 1, two seeds land at 0.75 and 1, a quarter apart; when there is one place
// left, a lone seed lands at 1.25. In both cases they start from the same point, half the jump
// offset above the bird.
TEST_F(BoardTest, ABirdDropsOneSeedOrTwoSideBySideAsRoomAllows) {
  GameEntity& bird = Sparrow();
  const float below = 0.5f - ConfigCtx().birdsConfig().spawnOffset;
  const Vec3 jumpStart{1, 0.5f + ConfigCtx().birdsConfig().jumpOffset / 2, 0};

  for (const auto& [room, landings] :
       {std::pair{5, std::vector<float>{0.75f, 1}}, std::pair{1, std::vector<float>{1.25f}}}) {
    SCOPED_TRACE(room);
    ClearBoard();
    // Counts from what is on the board now, so the room is exact even if a plant was sown while
    // the board was cleared.
    GameCtx().ReplaceBoardLimit(BoardPlants().Count() + room);
    DropSeeds(bird);
    std::vector<float> xs;
    for (GameEntity& seed : GameCtx().GetGroup(GameMatcher::BirdGeneratedPlant).Snapshot()) {
      if (seed.isDestroyed()) continue;
      const BirdGeneratedPlantData& drop = seed.birdGeneratedPlant().data;
      EXPECT_FLOAT_EQ(drop.targetPos.y, below);
      EXPECT_EQ(seed.position().value, jumpStart);
      EXPECT_TRUE(seed.isNewPlant());
      xs.push_back(drop.targetPos.x);
      // Clears the seed away before the next round, which must find only its own.
      seed.setDestroyed(true);
    }
    std::ranges::sort(xs);
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatEq(), landings));
  }
  // The bird was made by hand for this test, so the test removes it as well.
  bird.Destroy();
}

TEST_F(BoardTest, ABirdsSeedFliesAbovePlantsAndLandsAsOneOfThem) {
  GameEntity& bird = Sparrow();
  ClearBoard();
  GameCtx().ReplaceBoardLimit(BoardPlants().Count() + 1);
  DropSeeds(bird);
  GameEntity& seed = *GameCtx().GetGroup(GameMatcher::BirdGeneratedPlant).begin();
  // Gives the seed time to receive its view, which is read next, while it is still in the air.
  game.Frames(2);
  const SpriteRenderer& sprite = LookOf(seed).FindDescendant("Seed")->Get<SpriteRenderer>();
  EXPECT_EQ(sprite.SortingOrder(), 100);
  // Long enough for the flight to end. The sprite is held by reference, so the same renderer is
  // read before and after landing.
  game.Wait(0.5);
  EXPECT_EQ(sprite.SortingOrder(), 40) << "the seed's own order, for the next drop of this look";
  bird.Destroy();
}

// A restored plant is ripe before its look is shown, and nothing ripens it again.
TEST_F(BoardTest, ARestoredRipePlantPopsUpByTheReadyCurve) {
  // Asks for a view as well, since a plant can be ripe before it has one. The result is null when
  // no plant meets both conditions.
  const auto ripe = [] {
    for (GameEntity& plant : BoardPlants())
      if (plant.isPlantReadyToCollect() && plant.hasView()) return &plant;
    return static_cast<GameEntity*>(nullptr);
  };
  game.WaitUntil(
      "a ripe plant", [&] { return ripe() != nullptr; }, 60);
  game.Restart();
  // Looked up again, because the plant found before the restart belonged to the old board.
  GameEntity& plant = *ripe();
  ASSERT_FALSE(plant.isNewPlant());
  const Object& look = LookOf(plant);
  PlantView& view = look.Get<PlantView>();
  // Hiding and showing it again replays the pop-up from its start, which the frames run during the
  // restart would otherwise have used up.
  view.Hide(plant);
  view.Show(plant);
  std::vector<float> scales;
  // The scale is read before the frame is run, so the first sample is the look straight after
  // Show. Twenty samples span nineteen frames, about a third of a second at 60 a second.
  for (int frame = 0; frame < 20; ++frame, game.Frames()) scales.push_back(look.LocalScale().x);
  EXPECT_FLOAT_EQ(scales.front(), 0.7f) << "the ready curve's start, not the landing's 0.3";
  EXPECT_GT(std::ranges::max(scales), 1.15f) << "the ready curve's peak";
  EXPECT_FLOAT_EQ(scales.back(), 1);
}

TEST_F(BoardTest, ARipePlantDropsCoinsByItsBirdsPerkOrElseByRichPlants) {
  // Makes the booster's roll certain, so a case without coins can't be put down to bad luck.
  ConfigCtx().richPlantsConfig().dropChance = 1;
  const double base = PlayerLevelHelper::GetCurrentBaseCurrencyReward();
  // Drops the fraction but gives at least one coin: 2.9 becomes 2, and 0.4 becomes 1.
  const auto coins = [](double times) { return std::max(1, static_cast<int>(times)); };
  const double robin = ConfigManager::GetConfig("qm_bird_robin")->birdConfig().worldCurrencyMultiplier;
  const double rich = ConfigCtx().richPlantsConfig().multiplier;
  struct Case {
    std::optional<float> goldChance;  // of the bird that dropped it, if one did
    BoosterState richPlants;
    std::optional<int> dropped;
  };
  for (const auto& [goldChance, richPlants, dropped] : {
           // A chance of 1 must pay by the robin's multiplier, though the booster is only ready
           // and not active. In the next row 1e-9 is above zero, so the roll still takes place but
           // is all but sure to fail.
           Case{1.f, BoosterState::READY, coins(base * robin)},
           Case{1e-9f, BoosterState::ACTIVE, std::nullopt},  // the bird's failed roll takes the booster's place
           Case{std::nullopt, BoosterState::ACTIVE, coins(base * rich)},
           Case{std::nullopt, BoosterState::READY, std::nullopt},
       }) {
    ClearBoard();
    // Coins of the case before would otherwise be taken for this plant's.
    for (GameEntity& coin : GameCtx().GetGroup(GameMatcher::WorldCurrency).Snapshot()) coin.setDestroyed(true);
    MetaCtx().ReplaceRichPlants(0, richPlants);
    GameEntity& plant = PlantExtensions::CreatePlant(kWheat, BoardRect().Center());
    // The values let the plant ripen within the two frames that follow.
    plant.ReplacePlantProducing(0.01f, 0);
    if (goldChance) plant.AddBirdGeneratedPlant({.birdId = "qm_bird_robin", .goldChance = *goldChance});
    game.Frames(2);

    std::optional<int> found;
    for (GameEntity& coin : GameCtx().GetGroup(GameMatcher::WorldCurrency)) {
      if (!coin.isDestroyed()) found = SaturateCast<int>(coin.worldCurrency().amount);
    }
    EXPECT_EQ(found, dropped) << goldChance.value_or(-1) << " " << EnumName(richPlants);
  }
}

TEST_F(BoardTest, TheSessionsFiguresGrowEachFrameAndStartAfreshWithANewSession) {
  const auto session = [] { return GameCtx().levelSession().metrics; };  // a copy: a new session replaces it
  const int frames = session().totalFrame;
  game.Frames(4);
  EXPECT_EQ(session().totalFrame, frames + 4);
  EXPECT_NEAR(session().avgFPS, 60, 0.01);

  // A mark that must outlast the shorter absence and be gone after the longer one. The index is
  // read beforehand, so that exactly one new session is proved.
  GameCtx().levelSession().metrics.completedOrder = 5;
  const int index = session().sessionIndex;
  game.Away(600);  // the same session
  EXPECT_EQ(session().completedOrder, 5);
  game.Away(1'300);
  EXPECT_EQ(session().sessionIndex, index + 1);
  EXPECT_EQ(session().completedOrder, 0);
  EXPECT_FALSE(session().plantDict.empty());  // taken again from the barn and the board
}

TEST_F(BoardTest, ASwipeHarvestsOnlyRipePlantsOnceAndGoldenOnesTwofold) {
  const Vec2 place = BoardRect().Center();
  // Read from the game rather than written here, so the test holds for whatever level the plant
  // has: a yield of 3 would mean 3 for a plain plant and 6 for a golden one.
  const int yield = PlantExtensions::GetHarvestAmount(*MetaCtx().GetEntityWithUniqueId(kWheat));
  for (const bool golden : {false, true}) {
    ClearBoard();
    const int before = CountInWarehouse(kWheat);
    const GameEntityRef plant = &PlantExtensions::CreatePlant(kWheat, place);
    plant->setGoldenSeed(golden);
    SwipeOver(place);
    // The swipe over the unripe plant must bring nothing in; it also leaves the plant standing, or
    // the wait below could not end.
    ASSERT_EQ(CountInWarehouse(kWheat), before);

    game.WaitUntil("the plant to ripen", [&] { return plant->isPlantReadyToCollect(); });
    // Other plants sown in the meantime could lie under the swipe and add to the barn. The
    // comparison is false only for the plant under test, so that one stays.
    for (GameEntity& other : BoardPlants().Snapshot()) other.setDestroyed(&other != &*plant);
    SwipeOver(place);
    // The second swipe must add nothing, which proves that a plant is harvested once.
    SwipeOver(place);
    EXPECT_EQ(CountInWarehouse(kWheat) - before, golden ? 2 * yield : yield);
  }
}

TEST_F(BoardTest, ARestartKeepsThePlantsButDropsStrayAndUnknownOnes) {
  game.Wait(1);
  auto kept = PlantPlaces();
  auto plant = BoardPlants().begin();
  GameEntity& stray = *plant;
  GameEntity& unknown = *++plant;
  // Far beyond the board's edge, while the other plant stays in place but gets an id without a
  // configuration. Each must be dropped for its own reason.
  stray.ReplacePosition(Vec3(50, 0, 0));
  unknown.ReplaceConfigId("a_plant_of_another_version");
  // The ids are copied now, since the two references are of no use after the restart.
  const std::string dropped[] = {stray.uniqueId().id, unknown.uniqueId().id};
  for (const std::string& id : dropped) kept.erase(id);

  game.Restart();
  const auto restored = PlantPlaces();
  // A superset, because new plants may have been sown since the places were noted.
  EXPECT_THAT(restored, testing::IsSupersetOf(kept));
  for (const std::string& id : dropped) EXPECT_FALSE(restored.contains(id));
  EXPECT_FALSE(GameCtx().GetGroup(GameMatcher::Order).Empty());
}

TEST_F(BoardTest, TheBoardTakesASwipeWhileTheSplashFadesAfterARestart) {
  game.Wait(20);
  game.Quit();
  game.Launch();
  // Searches anew at each call and gives null once the scene is gone, so no reference outlives the
  // splash.
  const auto splash = [] {
    const Object* entry = Scenes::Find("Entry");
    return entry ? entry->FindInChildren<CanvasGroup>() : nullptr;
  };
  // The fade takes half a second, so alpha passes 0.9 after about 0.05 seconds. That leaves time
  // for a swipe of 0.05 seconds before the splash is gone.
  game.WaitUntil("the splash to fade", [&] { return splash() && splash()->Alpha() < 0.9f; });

  GameEntity& plant = *BoardPlants().begin();
  ASSERT_TRUE(plant.isPlantReadyToCollect());
  const std::string crop = plant.configId().id;
  const int before = CountInWarehouse(crop);
  SwipeOver(plant.position().value);
  // Shows that the swipe fell within the fade; without this the harvest would prove nothing about
  // touches passing through.
  ASSERT_GT(splash()->Alpha(), 0);  // still fading
  EXPECT_GT(CountInWarehouse(crop), before);
}

TEST_F(BoardTest, CoinsDroppedAtTheEdgeOrFarOutsideLandOnTheBoardAndOutlastARestart) {
  ClearBoard();
  for (int i = 0; i < 10; ++i) {
    // Ten rounds of two places give 20 coins of 5 each, so the full harvest is 100. One place is
    // the board's very corner, the other is far outside it.
    for (const Vec2& from : {BoardRect().max, Vec2(40, 40)}) BoardHelper::GenerateWorldCurrency("gold", 5, {from, 0});
  }
  game.Wait(2);
  game.Restart();
  const GameGroup coins = GameCtx().GetGroup(GameMatcher::WorldCurrency);
  ASSERT_EQ(coins.Count(), 20);

  const double before = CurrencyExtensions::GetCurrency("gold");
  // One swipe may take several coins, so the group is asked again each time. The bound of 20 ends
  // the loop even if a coin can't be reached.
  for (int i = 0; i < 20 && !coins.Empty(); ++i) SwipeOver((*coins.begin()).position().value);
  EXPECT_EQ(CurrencyExtensions::GetCurrency("gold") - before, 100);
}

class BirdsTest : public BoardTest {
 protected:
  // The birds are unlocked before ReachLevel, whose restart then loads them with the new level.
  void SetUp() override {
    BoardTest::SetUp();
    game.Console("unlock_all_birds");
    ReachLevel(12);
    game.WaitUntil("a bird", [] { return !Birds().Empty(); });
  }

  static GameGroup Birds() { return GameCtx().GetGroup(GameMatcher::Bird); }
  // True of an empty group as well, as is AllWork, so callers make sure first that there are
  // birds.
  static bool AllSleep() { return std::ranges::all_of(Birds(), &GameEntity::isBirdSleep); }
  static bool AllWork() { return std::ranges::all_of(Birds(), &GameEntity::hasBirdWork); }
  static MetaEntity& Tracker() { return *MetaCtx().birdsSleepTimerEntity(); }

  void Exhaust() {
    // Work done equal to the total leaves no run, which sends a bird to sleep.
    for (GameEntity& bird : Birds().Snapshot()) bird.ReplaceBirdWork(bird.birdWork().total, bird.birdWork().total);
    game.WaitUntil("the birds to sleep", AllSleep);
  }
};

TEST_F(BirdsTest, ABirdSowsUntilItIsTiredSleepsThroughARestartAndWakes) {
  const std::string id = (*Birds().begin()).configId().id;
  const auto bird = [&] { return BirdExtensions::GetBirdGameEntity(id); };
  ClearBoard();
  // Leaves one run, so the bird must still drop its seeds before it tires.
  bird()->ReplaceBirdWork(bird()->birdWork().total - 1, bird()->birdWork().total);
  game.WaitUntil(
      "its last run", [&] { return bird()->isBirdSleep(); }, 20);
  EXPECT_FALSE(GameCtx().GetGroup(GameMatcher::BirdGeneratedPlant).Empty());

  game.Restart();
  EXPECT_TRUE(bird()->isBirdSleep());

  // Leaves one second of sleep: at half a second the bird must still be asleep, and within another
  // second awake with its work back at zero.
  Tracker().ReplaceBirdsSleepTimer(ConfigCtx().birdsConfig().sleepDuration - 1);
  game.Wait(0.5);
  EXPECT_TRUE(bird()->isBirdSleep());
  game.WaitUntil(
      "it to wake", [&] { return bird()->hasBirdWork(); }, 1);
  EXPECT_EQ(bird()->birdWork().current, 0);
}

TEST_F(BirdsTest, ABirdThatFallsAsleepInTimeAwayGivesUpItsFlight) {
  ClearBoard();
  GameEntity& bird = *Birds().begin();
  // Both parts are needed for a bird caught on its way to drop a seed; the absence then uses up
  // its last run.
  game.WaitUntil("a flight", [&] { return bird.hasBirdSpawn() && bird.hasMove(); });
  bird.ReplaceBirdWork(bird.birdWork().total - 1, bird.birdWork().total);
  game.Away(30);
  game.Wait(5);
  EXPECT_TRUE(bird.isBirdSleep());
  // Reaching the sleeping place shows that the old flight no longer steers it.
  EXPECT_LT(glm::distance(bird.position().value, MetaCtx().dynamicConstants().birdSleepPosition), 0.01f);
}

TEST_F(BirdsTest, ASleepThatEndsBetweenTwoWorldsStillWakesThem) {
  Exhaust();
  WorldHelper::EnterWorld(kWinter);
  game.WaitUntil("the board to go", [] { return Birds().Empty(); });
  // Set while no bird exists to be woken, so the end of the sleep has to be noticed when the birds
  // appear in the new world.
  Tracker().ReplaceBirdsSleepTimer(ConfigCtx().birdsConfig().sleepDuration);
  game.WaitUntil("the birds to follow", [] { return !Birds().Empty(); });
  EXPECT_TRUE(AllWork());
}

TEST_F(BirdsTest, TimePlayedInAnotherWorldIsNotCountedAgainAtTheNextStart) {
  Enter(kWinter);
  Exhaust();
  game.Wait(20);
  const float slept = Tracker().birdsSleepTimer().value;
  game.Restart(10);
  // The 20 seconds played are already in the saved timer. Counting them again would give about 30
  // more instead of 10, well outside the tolerance, which leaves room for the time that starting
  // takes.
  EXPECT_NEAR(Tracker().birdsSleepTimer().value, slept + 10, 4);
}

// The birds' share of time away: runs in cycles of five seconds while there is room, then the shared sleep.
TEST_F(BirdsTest, TimeAwayRunsTheBirdsInCyclesWhileThereIsRoom) {
  // In these rows the credit is the time away plus five seconds for each run: two birds with one
  // run each make 3600 + 10 = 3610. The sleep gets what the cycles leave, 3600 - 5 = 3595, and is
  // added to a sleep already begun, 7 + 100 = 107.
  struct Case {
    float away;
    int awake;  // birds with three runs left; the others have none and sleep
    int room;
    bool wasSleeping;
    int runs;      // made by each awake bird
    float credit;  // added to the spawn timer
    float slept;   // on the shared sleep timer afterwards
  };
  const MetaGroup equipped =
      MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::Equipped).NoneOf(MetaMatcher::Locked));
  // One row needs two birds awake.
  ASSERT_GE(equipped.Count(), 2);
  for (const auto& [away, awake, room, wasSleeping, runs, credit, slept] : {
           Case{4.9f, 1, 5, false, 0, 4.9f, 0},        // too short for a run: nothing falls asleep
           Case{5, 1, 5, false, 1, 10, 0},             // one cycle, and the sleep starts with what is left
           Case{100, 1, 0, false, 0, 100, 100},        // a full board: no cycle at all
           Case{3'600, 2, 1, false, 1, 3'610, 3'595},  // one place, yet every awake bird runs in that cycle
           Case{100, 0, 5, true, 0, 100, 107},         // all asleep: the sleep only goes on
       }) {
    SCOPED_TRACE(away);
    int index = 0;
    for (MetaEntity& bird : equipped) {
      BirdStatsData& stats = bird.birdStats().data;
      const int stamina = BirdExtensions::GetStamina(bird.uniqueId().id);
      stats.isSleeping = index >= awake;
      // The index is raised here, after both lines have used it. With one bird awake, index 0
      // keeps three runs and the others have none.
      stats.numberOfRun = index++ < awake ? stamina - 3 : stamina;
    }
    Tracker().ReplaceBirdsSleepState(wasSleeping ? SleepState::SLEEPING : SleepState::DEACTIVE);
    Tracker().ReplaceBirdsSleepTimer(wasSleeping ? 7 : 0);
    GameCtx().ReplaceBoardLimit(BoardPlants().Count() + room);
    const float timer = GameCtx().spawnPlantTimer().timer;

    OfflineTimeExtensions::AddOfflineTime(away, away);
    EXPECT_FLOAT_EQ(GameCtx().spawnPlantTimer().timer - timer, credit);
    EXPECT_EQ(Tracker().birdsSleepState().value, away < 5 ? SleepState::DEACTIVE : SleepState::SLEEPING);
    EXPECT_FLOAT_EQ(Tracker().birdsSleepTimer().value, slept);
    index = 0;
    for (MetaEntity& bird : equipped) {
      // Relies on the group being walked in the same order as above, so that the first birds are
      // again the awake ones.
      if (index++ >= awake) break;
      EXPECT_EQ(bird.birdStats().data.numberOfRun, BirdExtensions::GetStamina(bird.uniqueId().id) - 3 + runs);
    }
  }
}

TEST_F(BirdsTest, OnAFullBoardTheBirdsWaitInRowsOfFive) {
  // A limit equal to the count leaves no room, so the birds have nowhere to sow and must park.
  GameCtx().ReplaceBoardLimit(BoardPlants().Count());
  game.Wait(15);
  int parked = 0;
  for (GameEntity& bird : Birds()) {
    // Passes over birds that are asleep, under way, waiting or dropping a seed, whose position
    // isn't their parking place.
    if (!bird.hasBirdWork() || bird.hasMove() || bird.hasBirdWait() || bird.hasBirdSpawn()) continue;
    const int slot = ConfigManager::GetMetaEntity(bird)->equipped().slotIndex;
    // Slot 0 stands at (-3, 2), slot 4 at (3, 2), and slot 6 begins the count again one row down,
    // at (-1.5, 0).
    EXPECT_EQ(Vec2(bird.position().value), Vec2(slot % 5 * 1.5f - 3, 2 - 2 * (slot / 5))) << slot;
    ++parked;
  }
  EXPECT_GE(parked, 6);  // a second row too
}

}  // namespace
}  // namespace kivo
