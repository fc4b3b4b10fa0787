// The birds' sleep: how many sleep, for how much longer, and what it costs to wake them now.
#pragma once

#include "ecs/listeners.h"
#include "entities/contexts.h"
#include "ui/binding/view_model.h"

namespace kivo {

class Animator;

// Passes itself as the listener to entities, so those ties must not outlive it. The scoped
// entities and subscriptions it holds as members carry them.
class BirdHouseViewModel final : public ViewModelBase,
                                 public IAnyBirdSleepListener,
                                 public IAnyBirdSleepRemovedListener,
                                 public IAnyMoveRemovedListener,
                                 public IAnyPlayerLevelListener,
                                 public IBirdsSleepStateListener,
                                 public IBirdsSleepTimerListener,
                                 public IWorldListener {
 public:
  static void Describe(Class<BirdHouseViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;
  void WakeUpBirds();

  // A bird that falls asleep in flight is counted when it lands.
  void OnAnyBirdSleep(GameEntity& bird) override;
  void OnAnyMoveRemoved(GameEntity& entity) override;
  // A bird that wakes leaves the count at once, moving or not.
  void OnAnyBirdSleepRemoved(GameEntity&) override { UpdateContent(); }
  // The player's level and the unlock level are read afresh together, so both events lead to the
  // same method.
  void OnAnyPlayerLevel(MetaEntity&, int) override { UpdateAvailability(); }
  void OnWorld(MetaEntity&, const std::string&) override { UpdateAvailability(); }
  // Refreshes only the numbers; the animator is left alone.
  void OnBirdsSleepState(MetaEntity&, SleepState) override { CountSleepers(); }
  void OnBirdsSleepTimer(MetaEntity&, float value) override;

 private:
  void UpdateAvailability();
  void UpdateContent();
  void CountSleepers();
  double PriceNow() const;

  Ref<Animator> animator_;
  // The result of the last CountSleepers, not a live count.
  int sleepers_ = 0;
  int birdUnlockLevel_ = 0;
  bool isBirdsAvailable_ = false;
  bool canWakeUp_ = false;
  // Copied from the timer, and above totalDuration_ after a paid waking.
  float sleepDuration_ = 0;
  // Must be set before the first price is worked out, because PriceNow divides by it.
  float totalDuration_ = 0;
  // 0 is shown as "Free"; otherwise it is at least 1.
  double wakeUpPrice_ = 0;
  // Entities made just to carry the listeners for any bird or player.
  ScopedEntity<GameEntity> gameListener_;
  ScopedEntity<MetaEntity> metaListener_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace kivo
