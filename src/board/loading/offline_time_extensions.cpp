/*
 * Credits time away in one pass, mostly by moving timers in the shared meta records and on the
 * board. AddOfflineTime lets the birds use up their runs first, because those runs add to the
 * spawn credit that goes to the spawn timer at the end. The runs change the birds' records, not
 * the birds on the board, so SyncBirds has to come after AddOfflineTime to carry the result over.
 */
#include "board/loading/offline_time_extensions.h"

#include "board/birds/bird_extensions.h"
#include "board/field/board_extensions.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/util/dbg.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "shop/catalogue/shop_extensions.h"

namespace kivo::OfflineTimeExtensions {
namespace {

using M = MetaMatcher;

constexpr float kRunSeconds = 5;

int RunsLeft(MetaEntity& bird) {
  return BirdExtensions::GetStamina(bird.uniqueId().id) - bird.birdStats().data.numberOfRun;
}

// Every bird that is awake makes one run, or falls asleep if it has none left. Gives the number of runs.
int RunCycle(const MetaGroup& birds) {
  int runs = 0;
  for (MetaEntity& bird : birds) {
    BirdStatsData& stats = bird.birdStats().data;
    // A bird once asleep stays asleep here, and one that falls asleep in this cycle makes no run.
    // When every bird sleeps the result is 0, which ends the loop in BirdsOfflineTime.
    stats.isSleeping |= RunsLeft(bird) <= 0;
    if (stats.isSleeping) continue;
    ++stats.numberOfRun;
    ++runs;
  }
  return runs;
}

void SleepFor(float offlineTime, int cycles) {
  MetaEntity& tracker = *MetaCtx().birdsSleepTimerEntity();
  const bool wasSleeping = tracker.birdsSleepState().value == SleepState::SLEEPING;
  // Birds already asleep get all the time on top of their timer. Otherwise the sleep starts after
  // the runs: 60 seconds away with 3 cycles put 45 on the timer.
  tracker.ReplaceBirdsSleepTimer(
      offlineTime + (wasSleeping ? tracker.birdsSleepTimer().value : -kRunSeconds * static_cast<float>(cycles)));
  if (!wasSleeping) tracker.ReplaceBirdsSleepState(SleepState::SLEEPING);
}

// Gives the spawn credit that the birds' runs have earned.
float BirdsOfflineTime(float offlineTime) {
  if (offlineTime < kRunSeconds || !GameCtx().hasBoardLimit()) return 0;
  const MetaGroup birds = MetaCtx().GetGroup(M::AllOf(M::Bird, M::Equipped).NoneOf(M::Locked));
  int mostRunsLeft = 0;
  for (MetaEntity& bird : birds) mostRunsLeft = std::max(mostRunsLeft, RunsLeft(bird));

  // The extra second lets the last whole cycle pass the strict test below. With 3 runs left and a
  // long absence the budget goes 16, 11, 6, 1, which gives 3 cycles.
  float budget = std::min(kRunSeconds * static_cast<float>(mostRunsLeft), offlineTime) + 1;
  int freePlaces = GameCtx().boardLimit().amount - BoardGameContextExtensions::BoardPlants().Count();
  int cycles = 0, totalRuns = 0;
  for (int runs = 1; runs > 0 && budget > kRunSeconds && freePlaces > 0; budget -= kRunSeconds, ++cycles) {
    runs = RunCycle(birds);
    // Each cycle takes one place more than its runs, so 10 free places and 4 awake birds last for
    // 2 cycles.
    freePlaces -= runs + 1;
    totalRuns += runs;
  }
  SleepFor(offlineTime, cycles);
  return kRunSeconds * static_cast<float>(totalRuns);
}

void BoosterOfflineTime(float offlineTime) {
  MetaContext& meta = MetaCtx();
  if (meta.hasSeedRain()) meta.ReplaceSeedRain(meta.seedRain().timer + offlineTime, meta.seedRain().state);
  if (meta.hasDoubleSeed()) meta.ReplaceDoubleSeed(meta.doubleSeed().timer + offlineTime, meta.doubleSeed().state);
  if (meta.hasLuckySeed()) meta.ReplaceLuckySeed(meta.luckySeed().timer + offlineTime, meta.luckySeed().state);
  if (meta.hasRichPlants()) meta.ReplaceRichPlants(meta.richPlants().timer + offlineTime, meta.richPlants().state);
}

// Only the head of a queue gets the time; production passes on what is left over.
void ProducersOfflineTime(float offlineTime) {
  for (MetaEntity& producer : MetaCtx().GetGroup(M::Producer)) {
    if (producer.hasBuild()) producer.ReplaceBuild(producer.build().timer + offlineTime);
    if (producer.isEstablished() && producer.hasProduce() && !producer.produce().products.empty()) {
      producer.produce().products.front().timer += offlineTime;
    }
  }
}

void EventsOfflineTime(float offlineTime) {
  if (!MetaCtx().hasButterflyEvent()) return;
  const auto [timer, state] = MetaCtx().butterflyEvent();
  if (state == ButterflyEventState::ACTIVE || state == ButterflyEventState::COMPLETED)
    MetaCtx().ReplaceButterflyEvent(timer + offlineTime, state);
  // Called in every state, and only after the timer has been moved.
  ButterflyEventHelper::SyncEvent();
}

void PlantsOfflineTime(float offlineTime, float spawnCredit) {
  if (GameCtx().hasSpawnPlantTimer()) GameCtx().ReplaceSpawnPlantTimer(GameCtx().spawnPlantTimer().timer + spawnCredit);
  // Replacing the component that the group is matched by could disturb a live walk, so the loop
  // goes over a snapshot.
  for (GameEntity& plant : GameCtx().GetGroup(GameMatcher::PlantProducing).Snapshot()) {
    plant.ReplacePlantProducing(plant.plantProducing().time, plant.plantProducing().currentTime + offlineTime);
  }
}

}  // namespace

void AddOfflineTime(float worldSeconds, float sharedSeconds) {
  // With 100 seconds for both and 6 bird runs, the spawn timer gets 130 and the growing plants
  // 100.
  float spawnCredit = worldSeconds;
  if (sharedSeconds > 0) {
    spawnCredit += BirdsOfflineTime(sharedSeconds);
    BoosterOfflineTime(sharedSeconds);
    ProducersOfflineTime(sharedSeconds);
    ShopExtensions::AddOfflineTime(sharedSeconds);
  }
  // The shared part is complete by now. Written this way, the test also turns away a NaN.
  if (!(worldSeconds > 0)) return;
  EventsOfflineTime(worldSeconds);
  PlantsOfflineTime(worldSeconds, spawnCredit);
  Dbg::Log(fmt::format("World id:{0} IsSwitched:{1} => Adding offline time: {2} tempOfflineTime:{3}",
                       MetaCtx().world().id, !(sharedSeconds > 0), worldSeconds, spawnCredit),
           "FFC0CB");
}

void SyncBirds() {
  for (GameEntity& bird :
       GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Bird).NoneOf(GameMatcher::Destroyed)).Snapshot()) {
    const BirdStatsData& stats = ConfigManager::GetMetaEntity(bird)->birdStats().data;
    if (!stats.isSleeping) {
      if (bird.hasBirdWork()) bird.ReplaceBirdWork(stats.numberOfRun, bird.birdWork().total);
      continue;
    }
    bird.ReplacePosition(MetaCtx().dynamicConstants().birdSleepPosition);
    bird.setBirdSleep(true);
    if (bird.hasBirdWork()) bird.RemoveBirdWork();
    if (bird.hasBirdSpawn()) bird.RemoveBirdSpawn();
    // A move left in place would let MoveSystem carry the bird off from the sleep position.
    if (bird.hasMove()) bird.RemoveMove();
  }
}

}  // namespace kivo::OfflineTimeExtensions
