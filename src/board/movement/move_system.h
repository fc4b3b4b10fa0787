// Advances every move and writes the mover's position.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class MoveSystem final : public System {
 public:
  explicit MoveSystem(Contexts& contexts)
      : moving_(contexts.game().GetGroup(GameMatcher::AllOf(GameMatcher::Move, GameMatcher::Position))) {}

  void Execute() override;

 private:
  GameGroup moving_;
};

}  // namespace kivo
