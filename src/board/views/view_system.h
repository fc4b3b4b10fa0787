// Gives each entity that names a template its view.
#pragma once

#include "entities/contexts.h"
#include "frame/services/game_services.h"
#include "services/game/view_service.h"

namespace kivo {

// Reacts to an added Prefab by asking the view service for a view, and passes over entities that
// by then have lost the template, have a view already or are destroyed.
class ViewSystem final : public ReactiveSystem<GameEntity> {
 public:
  explicit ViewSystem(Contexts& contexts) : ReactiveSystem(contexts.game(), GameMatcher::Prefab.Added()) {}

 private:
  bool Filter(GameEntity& entity) override { return entity.hasPrefab() && !entity.hasView() && !entity.isDestroyed(); }

  void Execute(const GameEntities& entities) override {
    for (GameEntity& entity : entities) GameServices::View().AddView(entity);
  }
};

}  // namespace kivo
