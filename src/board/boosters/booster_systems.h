// The boosters' clocks. What lucky seed and rich plants do while active is part of the plants' rules.
#pragma once

#include "board/boosters/timed_booster.h"
#include "entities/contexts.h"

namespace kivo {

class BoosterTimerSystem final : public System {
 public:
  explicit BoosterTimerSystem(BoosterType type) : booster_(type) {}
  void Execute() override;

 private:
  TimedBooster booster_;
};

// Also sows while it rains: at most one plant a frame, and none on a full board. Without a board its clock stands
// still.
class SeedRainSystem final : public System {
 public:
  void Execute() override;

 private:
  static void GeneratePlant(Vec2 position);

  float seedTimer_ = 0;
};

struct BoosterSystems : Feature {
  BoosterSystems() {
    Add<SeedRainSystem>();
    Add<BoosterTimerSystem>(BoosterType::LuckySeed);
    Add<BoosterTimerSystem>(BoosterType::DoubleSeed);
    Add<BoosterTimerSystem>(BoosterType::RichPlants);
  }
};

}  // namespace kivo
