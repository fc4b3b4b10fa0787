// The part of BirdExtensions that concerns the birds on the board.
#include "board/birds/bird_extensions.h"
#include "board/game/unique_id.h"
#include "board/widgets/context_ui.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "ui/framework/ui_target_module.h"

namespace kivo::BirdExtensions {
namespace {

constexpr float kBirdScale = 0.75f;
constexpr Vec3 kTakeOffOffset{-1, 1, 0};

// A bird marked Destroyed may still exist for a while; leaving it out keeps SetBirdStats from
// writing its stats over those of a successor with the same id.
GameGroup LiveBirds() {
  return GameCtx().GetGroup(GameMatcher::AllOf(GameMatcher::Bird).NoneOf(GameMatcher::Destroyed));
}

}  // namespace

void CreateBird(const std::string& configId) {
  const ConfigEntityRef config = ConfigManager::GetConfig(configId);
  const BirdStatsData& stats = ConfigManager::GetMetaEntity(configId)->birdStats().data;
  const Vec3 home = MetaCtx().dynamicConstants().birdSleepPosition;

  GameEntity& bird = GameCtx().CreateEntity();
  bird.setBird(true);
  bird.AddUniqueId(NewUniqueId());
  bird.AddConfigId(configId);
  bird.AddPrefab(config->prefab().path);
  bird.AddVisual(config->visual().path);
  ContextUIExtensions::AddContextUI(bird, Constants::Level::BIRD_CONTEXT_UI);
  bird.AddScale(Vec3(kBirdScale));
  // A bird that is awake starts one unit left of and one above the house: with a home of (2, 3, 0)
  // it appears at (1, 4, 0).
  bird.AddPosition(stats.isSleeping ? home : home + kTakeOffOffset);
  // Exactly one of the two is set. The work resumes at the saved run count, so a bird taken off
  // after 3 runs of 10 comes back with 3 of 10.
  if (stats.isSleeping)
    bird.setBirdSleep(true);
  else
    bird.AddBirdWork(stats.numberOfRun, GetStamina(configId));
}

void RemoveBirdFromBoard(const std::string& id) {
  // Marking a bird Destroyed takes it out of this group, so the loop goes over a copy.
  for (GameEntity& bird : LiveBirds().Snapshot()) {
    if (bird.configId().id != id) continue;
    // The stats must be saved while the bird still has its components, for CreateBird to read them
    // later.
    SetBirdStat(bird);
    bird.setDestroyed(true);
  }
}

// Gives an empty reference when no bird has this id.
GameEntityRef GetBirdGameEntity(const std::string& id) {
  for (GameEntity& bird : GameCtx().GetGroup(GameMatcher::Bird)) {
    if (bird.configId().id == id) return bird;
  }
  return {};
}

void SetBirdStat(GameEntity& bird) {
  BirdStatsData& stats = ConfigManager::GetMetaEntity(bird)->birdStats().data;
  // Without BirdWork there is no count to keep, and the next start is from 0.
  stats.numberOfRun = bird.hasBirdWork() ? bird.birdWork().current : 0;
  stats.isSleeping = bird.isBirdSleep();
}

void SetBirdStats() {
  for (GameEntity& bird : LiveBirds()) SetBirdStat(bird);
}

float GetBirdSpeed(const GameEntity& bird) { return ConfigManager::GetConfig(bird)->birdConfig().speed; }

// Keeps only x and y of the house and puts z at 0; without a house the answer is the origin.
Vec3 GetBirdSleepPosition() {
  const Object* const house = UIManager::GetModule<UITargetModule>()->GetTransform("BirdHouse");
  return house ? Vec3(Vec2(house->Position()), 0) : Vec3();
}

}  // namespace kivo::BirdExtensions
