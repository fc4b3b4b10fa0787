/*
 * Puts a plant's look on its tile and animates it from seed to ripe plant. BoardTileBaseView
 * borrows the look from a pool and passes the entity on to it. PlantView then starts in one of
 * three ways, a flight from a bird, a fall, or neither, and each leads to Land, which swaps the
 * seed for the ground. Growth events scale the ground, while the curves scale the whole object
 * through one shared routine handle.
 */
#include "board/plants/plant_view.h"

#include "board/movement/move_extensions.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/object/time.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/pools/engine_object_pool.h"
#include "frame/view/sprite_loader.h"

namespace kivo {
namespace {

constexpr float kFallSeconds = 0.3f;
constexpr float kFallHeight = 9;
constexpr float kSeedScale = 0.6f;
constexpr int kPlantOrder = 10;
constexpr int kFlyingSeedOrder = 100;  // above every plant it passes on its way from the bird

}  // namespace

void BoardTileBaseView::Describe(Class<BoardTileBaseView>& c) { c.Field("container", &BoardTileBaseView::container_); }

void BoardTileBaseView::Show() {
  GameElementViewController::Show();
  Object& look =
      EngineObjectPool::Instance().GetObject(Template::Load(ConfigManager::GetConfig(*gameEntity_)->prefab().path));
  currentGameObject_ = look;
  // A pooled look may have been used elsewhere, so its place, turn and scale are reset before its
  // own Show runs.
  look.SetParent(&*container_);
  look.SetLocalPosition(Vec3());
  look.SetLocalRotation(0);
  look.SetLocalScale(1);
  look.SetActive(true);
  if (auto* view = look.Find<IBoardObjectView>()) view->Show(*gameEntity_);
}

void BoardTileBaseView::Hide() {
  // The member is emptied first, so a second Hide cannot pool the same object twice.
  if (const Ref<Object> look = std::exchange(currentGameObject_, nullptr)) {
    if (auto* view = look->Find<IBoardObjectView>()) view->Hide(*gameEntity_);
    EngineObjectPool::Instance().PoolObject(*look);
  }
  GameElementViewController::Hide();
}

void PlantView::Describe(Class<PlantView>& c) {
  c.Field("seed", &PlantView::seed_);
  c.Field("goldenSeed", &PlantView::goldenSeed_);
  c.Field("seedTrail", &PlantView::seedTrail_);
  c.Field("luckySeedTrail", &PlantView::luckySeedTrail_);
  c.Field("ground", &PlantView::ground_);
  c.Field("growing", &PlantView::growing_);
  c.Field("ready", &PlantView::ready_);
  c.Field("spawnCurve", &PlantView::spawnCurve_);
  c.Field("readyCurve", &PlantView::readyCurve_);
  c.Field("startScale", &PlantView::startScale_);
  c.Field("endScale", &PlantView::endScale_);
  c.Field("goldenSeedGlow", &PlantView::goldenSeedGlow_);
  c.Field("goldenSparkles", &PlantView::goldenSparkles_);
  c.Field("groundSprite", &PlantView::groundSprite_);
  c.Field("plantSprite", &PlantView::plantSprite_);
}

void PlantView::OnAwake() { seedOrder_ = seed_->Get<SpriteRenderer>().SortingOrder(); }

void PlantView::Show(GameEntity& entity) {
  goldenSeedGlow_->SetActive(entity.isGoldenSeed());
  goldenSparkles_->SetActive(entity.isGoldenSeed());
  groundSprite_->SetSprite(
      SpriteLoader::GetSprite(entity.isGoldenSeed() ? "PlantCommon#GrassGold" : "PlantCommon#Grass"));
  plantSprite_->SetSortingOrder(ConfigManager::GetConfig(entity)->plantConfig().sortingLayer + kPlantOrder);
  ripening_ = entity.SubscribePlantReadyToCollect(this);
  growth_ = entity.SubscribePlantProducing(this);
  ground_->SetLocalScale(startScale_);
  // Called by hand for the present state. It must follow the start scale above, which would
  // otherwise undo the full size of a ripe plant.
  OnPlantReadyToCollect(entity);

  if (entity.hasBirdGeneratedPlant())
    StartRoutine(MoveSeed(entity));
  else if (entity.isNewPlant())
    StartRoutine(Drop(entity));
  else
    Land();
}

void PlantView::Hide(GameEntity&) {
  ripening_ = {};
  growth_ = {};
  Tweens::KillAll(*seed_);
}

void PlantView::OnPlantReadyToCollect(GameEntity& entity) {
  growing_->SetActive(!entity.isPlantReadyToCollect());
  ready_->SetActive(entity.isPlantReadyToCollect());
  if (!entity.isPlantReadyToCollect()) return;
  ground_->SetLocalScale(endScale_);
  AnimateScale(readyCurve_);
}

void PlantView::OnPlantProducing(GameEntity&, float time, float currentTime) {
  // At 4 of 10 seconds the ground is 40% of the way between the two scales. The time must not be
  // 0.
  ground_->SetLocalScale(Lerp(startScale_, endScale_, currentTime / time));
}

void PlantView::ShowSeed(GameEntity& entity, bool rainTrail, bool luckyTrail) {
  scaling_.Stop();
  Owner().SetLocalScale(1);
  ground_->SetActive(false);
  seedTrail_->SetActive(rainTrail);
  luckySeedTrail_->SetActive(luckyTrail);
  seed_->SetActive(!entity.isGoldenSeed());
  // A flight that was cut short may have left the raised order behind.
  seed_->Get<SpriteRenderer>().SetSortingOrder(seedOrder_);
  goldenSeed_->SetActive(entity.isGoldenSeed());
}

Routine PlantView::Drop(GameEntityRef entity) {
  const auto place = [this](float height) {
    for (Object* seed : {&*seed_, &*goldenSeed_}) seed->SetLocalPosition(Vec2(0, height));
  };
  place(kFallHeight);
  seed_->SetLocalScale(kSeedScale);
  ShowSeed(*entity, MetaCtx().hasSeedRain() && MetaCtx().seedRain().state == BoosterState::ACTIVE,
           entity->isLuckySeedPlant());
  for (float t = 0; t < kFallSeconds; t += Time::Delta()) {
    // Falls evenly: after 0.15 of the 0.3 seconds the seed is at 4.5. It need not reach 0 exactly,
    // because Land hides it.
    place(kFallHeight * (1 - t / kFallSeconds));
    co_await NextFrame();
  }
  Land();
}

// The plant itself starts at the bird, and it is this view that takes it to where it grows.
Routine PlantView::MoveSeed(GameEntityRef entity) {
  for (Object* seed : {&*seed_, &*goldenSeed_}) seed->SetLocalPosition(Vec3());
  seed_->SetLocalScale(0);
  ShowSeed(*entity, /*rainTrail=*/true, /*luckyTrail=*/false);
  Tweens::Scale(*seed_, kSeedScale, kFallSeconds).Ease(EaseType::SineIn);
  // Has to follow ShowSeed, which sets the usual order.
  seed_->Get<SpriteRenderer>().SetSortingOrder(kFlyingSeedOrder);
  // The seed stays at the centre of the plant, and MoveSystem moves the plant. The move, the
  // scaling and the wait below share one length, so that they end together.
  MoveExtensions::AddMove(*entity, entity->birdGeneratedPlant().data.targetPos, kFallSeconds, EaseType::SineIn);
  co_await Seconds(kFallSeconds);
  Land();
}

void PlantView::Land() {
  seed_->SetActive(false);
  seed_->Get<SpriteRenderer>().SetSortingOrder(seedOrder_);
  goldenSeed_->SetActive(false);
  ground_->SetActive(true);
  // A ripe plant that was not dropped is already popping up by the ready curve.
  if (!scaling_.IsRunning()) AnimateScale(spawnCurve_);
}

void PlantView::AnimateScale(const Curve& curve) {
  // Two curves at once would both write the scale.
  scaling_.Stop();
  scaling_ = StartRoutine(FollowCurve(curve));
}

// Takes the curve by value, since the routine outlives the call that starts it.
Routine PlantView::FollowCurve(Curve curve) {
  for (float t = 0; t < curve.Duration(); t += Time::Delta()) {
    Owner().SetLocalScale(curve.Evaluate(t));
    co_await NextFrame();
  }
  // The steps seldom hit the end exactly, so the final scale is set here.
  Owner().SetLocalScale(curve.Evaluate(curve.Duration()));
}

}  // namespace kivo
