// What a finger on the board picks up: ripe plants, coins and products.
#pragma once

#include "board/input/abstract_input_system.h"
#include "engine/object/routine.h"

namespace kivo {

// The harvest is in the barn at once; the icons that fly there are only for show.
class CollectPlantInputSystem final : public CollectingInputSystem {
 public:
  using CollectingInputSystem::CollectingInputSystem;

 private:
  static constexpr int kFlyingPlantCountLimit = 100;
  static constexpr int kMaxFlyingObjectLimitFromOnePlant = 25;

  void OnDown(InputEntity& sample) override;
  void Collect(const Touch& touch) override;
  void Harvest(GameEntity& plant, Vec3 at);
  Routine CollectAnimation(std::string id, Vec3 from, int amount);

  int flyingPlantCount_ = 0;
};

// Takes the pick-ups of one kind off the board and credits them.
class CollectPickUpSystem : public CollectingInputSystem {
 protected:
  using Credit = void (*)(GameEntity&);
  CollectPickUpSystem(Contexts& contexts, InputExtensions::Condition isOfKind, Credit credit)
      : CollectingInputSystem(contexts), isOfKind_(isOfKind), credit_(credit) {}

 private:
  void Collect(const Touch& touch) final;

  InputExtensions::Condition isOfKind_;
  Credit credit_;
};

struct CollectGoldSystem final : CollectPickUpSystem {
  explicit CollectGoldSystem(Contexts& contexts);
};

struct CollectWorldCurrencySystem final : CollectPickUpSystem {
  explicit CollectWorldCurrencySystem(Contexts& contexts);
};

struct CollectProductSystem final : CollectPickUpSystem {
  explicit CollectProductSystem(Contexts& contexts);
};

}  // namespace kivo
