// A bird on the board, and the count of its remaining runs that hovers beside it.
#pragma once

#include "board/views/game_element_view_controller.h"
#include "board/widgets/context_ui.h"
#include "engine/object/references.h"

namespace kivo {

class Animator;
class Text;

// Its first child is what is turned to face the flight. A bird that has landed asleep shrinks into its house.
class BirdViewController final : public GameElementViewController,
                                 public IGameVisualListener,
                                 public IMoveRemovedListener,
                                 public IApplyAnimationListener,
                                 public IBirdSleepListener,
                                 public IBirdSleepRemovedListener,
                                 public IBirdSpawnListener,
                                 public IBirdSpawnRemovedListener,
                                 public IBirdWaitRemovedListener {
 public:
  static void Describe(Class<BirdViewController>& c);
  void RegisterListeners(GameEntity& entity) override;
  void DeregisterListeners(GameEntity& entity) override;
  void PlayAnimation(const std::string& clipName);

  // Sends the old look back to the pool and puts the one loaded from path in its place.
  void OnVisual(GameEntity& entity, const std::string& path) override;
  void OnApplyAnimation(GameEntity&, const std::string& clipName) override { PlayAnimation(clipName); }
  void OnBirdSpawn(GameEntity& entity, float current, float duration) override;
  // The effect is on from the removal of BirdSpawn until the removal of BirdWait.
  void OnBirdSpawnRemoved(GameEntity&) override { seedingVfx_->SetActive(true); }
  void OnBirdWaitRemoved(GameEntity&) override { seedingVfx_->SetActive(false); }
  // Takes effect at once for a bird at rest. One in flight shrinks later, through OnMoveRemoved,
  // and at half this speed.
  void OnBirdSleep(GameEntity& entity) override { Settle(entity, 0.25f); }
  void OnMoveRemoved(GameEntity& entity) override { Settle(entity, 0.5f); }
  // Undoes Settle: the bird grows back to the scale stored in its entity, not to 1.
  void OnBirdSleepRemoved(GameEntity& entity) override;

 private:
  // Safe to call in any state, as it reads sleep and movement from the entity; seconds is the
  // length of the shrink.
  void Settle(GameEntity& entity, float seconds);

  // Parent of the current look. It is switched on and off as a whole, while the scaling is done on
  // the owner.
  Ref<Object> visualContainer_;
  Ref<Object> sleepPerkTransform_;  // shown on the way home
  Ref<Object> seedingVfx_;
  // Belongs to the current look, and is null until OnVisual has found one.
  Ref<Animator> animator_;
};

// Shows total less current while the bird has BirdWork, and hides the container when that
// component is removed.
class BirdContextUIController final : public ContextUIObject,
                                      public IBirdWorkListener,
                                      public IBirdWorkRemovedListener {
 public:
  static void Describe(Class<BirdContextUIController>& c);
  void OnBirdWork(GameEntity& entity, int current, int total) override;
  void OnBirdWorkRemoved(GameEntity&) override { workContainer_->SetActive(false); }

 private:
  // Needs gameEntity_ to be set, since it subscribes to that entity and reads its BirdWork.
  void OnShow() override;

  Ref<Object> workContainer_;
  Ref<Text> workText_;
};

}  // namespace kivo
