// Catching butterflies, paying the event's levels, and its clock.
#pragma once

#include "board/input/abstract_input_system.h"

namespace kivo {

// A butterfly counts when it has flown to the event's icon.
class CollectButterflySystem final : public CollectingInputSystem {
 public:
  using CollectingInputSystem::CollectingInputSystem;

  static void SpawnButterfly(int amount);  // for the console

 private:
  void Collect(const Touch& touch) override;
};

class ButterflyLevelUpSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit ButterflyLevelUpSystem(Contexts& contexts);

 private:
  bool Filter(MetaEntity& event) override { return event.hasButterflyEvent(); }
  void Execute(const MetaEntities& events) override;
};

// Starts the first event, and the next whenever one runs out.
class ButterflyEventTimerSystem final : public System {
 public:
  void Initialize() override;
  void Execute() override;
};

// Tells the tutorial, until it has taught catching, that there is a butterfly to point at.
class ButterflyEventTutorialCheckSystem final : public System {
 public:
  explicit ButterflyEventTutorialCheckSystem(Contexts& contexts)
      : butterflies_(contexts.game().GetGroup(GameMatcher::Butterfly)) {}
  void Execute() override;

 private:
  GameGroup butterflies_;
};

struct ButterflyEventSystems : Feature {
  explicit ButterflyEventSystems(Contexts& contexts) {
    Add<ButterflyLevelUpSystem>(contexts);
    Add<ButterflyEventTimerSystem>();
    Add<ButterflyEventTutorialCheckSystem>(contexts);
  }
};

}  // namespace kivo
