/*
 * Keeps a bird's scene object, and the label beside it, in step with the bird's entity.
 * RegisterListeners subscribes the view, and from then on changes to the entity's components
 * arrive in the handlers, which swap the look, play clips, toggle the seeding effect and scale the
 * bird. Falling asleep and ending a move both lead to Settle, because either can come last. The
 * label's controller subscribes in OnShow in the same way and follows BirdWork alone.
 */
#include "board/birds/bird_views.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "entities/contexts.h"
#include "frame/pools/engine_object_pool.h"

namespace kivo {

void BirdViewController::Describe(Class<BirdViewController>& c) {
  c.Field("visualContainer", &BirdViewController::visualContainer_);
  c.Field("sleepPerkTransform", &BirdViewController::sleepPerkTransform_);
  c.Field("seedingVfx", &BirdViewController::seedingVfx_);
  c.Action("PlayAnimation", &BirdViewController::PlayAnimation);
}

void BirdViewController::RegisterListeners(GameEntity& entity) {
  GameElementViewController::RegisterListeners(entity);
  Hold(entity.SubscribeGameVisual(this));
  Hold(entity.SubscribeMoveRemoved(this));
  Hold(entity.SubscribeApplyAnimation(this));
  Hold(entity.SubscribeBirdSleep(this));
  Hold(entity.SubscribeBirdSleepRemoved(this));
  Hold(entity.SubscribeBirdSpawn(this));
  Hold(entity.SubscribeBirdSpawnRemoved(this));
  Hold(entity.SubscribeBirdWaitRemoved(this));
  seedingVfx_->SetActive(false);
  // Run by hand for the state the entity is already in. Settle checks that state itself, so for a
  // bird that is awake this only hides sleepPerkTransform_.
  OnBirdSleep(entity);
}

void BirdViewController::DeregisterListeners(GameEntity& entity) {
  GameElementViewController::DeregisterListeners(entity);
  // The tween started in Settle calls back into this view, so none may go on running once the view
  // lets go of its entity.
  Tweens::CompleteAll(Owner());
}

void BirdViewController::OnVisual(GameEntity& entity, const std::string& path) {
  EngineObjectPool& pool = EngineObjectPool::Instance();
  // A look that waits here inactive may be lent to another bird, and is then no longer a child.
  for (Object* old : visualContainer_->Children()) pool.PoolObject(*old);
  Object& look = pool.GetObject(Template::Load(path));
  look.SetParent(&*visualContainer_);
  // A look from the pool may still have the place and scale of its last use. Both are local
  // values, so they are set after the parent.
  look.SetLocalPosition(Vec3());
  look.SetLocalScale(1);
  look.SetActive(true);
  // Fetched again for each look; the old pointer would play clips on an object that has gone back
  // to the pool.
  animator_ = look.FindInChildren<Animator>();
  // CreateBird gives no BirdWork to a bird that starts asleep, so such a bird stays hidden.
  visualContainer_->SetActive(entity.hasBirdWork());
}

void BirdViewController::PlayAnimation(const std::string& clipName) {
  if (animator_) animator_->Play(clipName);
}

void BirdViewController::OnBirdSpawn(GameEntity& entity, float current, float duration) {
  constexpr float kWindUp = 0.6f;
  // With a duration of 2, a current of 1.3 leaves 0.7 and does nothing, while 1.5 leaves 0.5 and
  // asks for the clip. The request goes through the entity and comes back in OnApplyAnimation.
  if (duration - current < kWindUp) entity.ReplaceApplyAnimation("Seeding");
}

// Shrinks the bird only when it is both asleep and at rest. If sleep comes during a flight, the
// first call just shows sleepPerkTransform_, and the call from OnMoveRemoved does the rest.
void BirdViewController::Settle(GameEntity& entity, float seconds) {
  sleepPerkTransform_->SetActive(entity.isBirdSleep());
  if (!entity.isBirdSleep() || entity.hasMove()) return;
  Tweens::KillAll(Owner());
  Tweens::Scale(Owner(), 0, seconds).OnComplete([this] { visualContainer_->SetActive(false); });
}

void BirdViewController::OnBirdSleepRemoved(GameEntity& entity) {
  // A shrink that is still running must end first, or it would work against the growth and hide
  // the container again when done.
  Tweens::KillAll(Owner());
  Tweens::Scale(Owner(), Vec2(entity.scale().value), 0.5f);
  visualContainer_->SetActive(true);
  sleepPerkTransform_->SetActive(false);
}

void BirdContextUIController::Describe(Class<BirdContextUIController>& c) {
  c.Field("workContainer", &BirdContextUIController::workContainer_);
  c.Field("workText", &BirdContextUIController::workText_);
}

void BirdContextUIController::OnShow() {
  GameEntity& bird = *gameEntity_;
  Hold(bird.SubscribeBirdWork(this));
  Hold(bird.SubscribeBirdWorkRemoved(this));
  // The subscriptions report later changes, so the present state is shown by calling the matching
  // handler directly.
  if (bird.hasBirdWork())
    OnBirdWork(bird, bird.birdWork().current, bird.birdWork().total);
  else
    OnBirdWorkRemoved(bird);
}

void BirdContextUIController::OnBirdWork(GameEntity&, int current, int total) {
  workContainer_->SetActive(true);
  // With 2 runs done of 5 the label shows 3.
  workText_->SetText(std::to_string(total - current));
}

}  // namespace kivo
