#pragma once

#include "entities/contexts.h"

namespace kivo {

// Asks for the first game state and the first board, and from then on credits the time that the game was paused.
class InitializeGameSystem final : public System {
 public:
  void Initialize() override;
};

// Builds a world's board from its saved record, applies the time away, and brings out the orders and the birds.
class LoadBoardSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit LoadBoardSystem(Contexts& contexts) : ReactiveSystem(contexts.game(), GameMatcher::LoadBoard.Added()) {}

 private:
  bool Filter(GameEntity& request) override { return request.hasLoadBoard(); }
  void Execute(const GameEntities& requests) override;
};

}  // namespace kivo
