#pragma once

#include "entities/contexts.h"

namespace kivo {

// Gives a plant that has come onto the board its view.
class InitializeBoardObjectSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit InitializeBoardObjectSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), GameMatcher::BoardObject.Added()) {}

 private:
  bool Filter(GameEntity& entity) override;
  void Execute(const GameEntities& plants) override;
};

// Grows the board to the player's new level.
class UpgradeBoardSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit UpgradeBoardSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), GameMatcher::UpgradeBoard.Added()) {}

 private:
  bool Filter(GameEntity& request) override { return request.isUpgradeBoard(); }
  void Execute(const GameEntities& requests) override;
};

}  // namespace kivo
