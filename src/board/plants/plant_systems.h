#pragma once

#include "entities/contexts.h"

namespace kivo {

// Sows one plant for each spawn interval on the timer, up to the board's limit. A large credit (time away) sows many at
// once, the earlier ones with a head start.
class SpawnPlantSystem final : public System {
 public:
  void Execute() override;
};

// Grows the plants. One that ripens may drop a butterfly, a product and coins.
class ProducePlantSystem final : public System {
 public:
  explicit ProducePlantSystem(Contexts& contexts)
      : growing_(
            contexts.game().GetGroup(GameMatcher::AllOf(GameMatcher::PlantProducing).NoneOf(GameMatcher::Destroyed))) {}

  void Execute() override;

 private:
  GameGroup growing_;
};

}  // namespace kivo
