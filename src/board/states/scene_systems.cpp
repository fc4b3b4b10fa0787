/*
 * Passes scene requests on to the scene service and writes its answers back onto the requesting
 * entity. Loading ends by setting SceneLoaded and removing the progress; unloading needs
 * SceneLoaded first and ends in SceneUnloaded. Neither system destroys the entity.
 */
#include "board/states/scene_systems.h"

#include "frame/services/game_services.h"
#include "services/game/scene_service.h"

namespace kivo {
namespace {

using M = GameMatcher;

struct LoadSceneSystem final : ReactiveSystem<GameEntity> {
  explicit LoadSceneSystem(GameContext& game) : ReactiveSystem(game, M::Scene.Added()) {}
  bool Filter(GameEntity& request) override { return request.hasScene() && !request.isSceneLoaded(); }

  void Execute(const GameEntities& requests) override {
    for (const GameEntityRef& request : requests.ToVector()) {
      const auto onLoaded = [request] {
        // The answer may come after the entity is gone, so the callbacks hold a reference and
        // check it before they write.
        if (!request.IsEnabled()) return;
        request->setSceneLoaded(true);
        if (request->hasSceneLoading()) request->RemoveSceneLoading();
      };
      GameServices::Scene().LoadScene(request->scene().name, onLoaded, [request](float progression) {
        if (request.IsEnabled()) request->ReplaceSceneLoading(progression);
      });
    }
  }
};

struct UnloadSceneSystem final : ReactiveSystem<GameEntity> {
  // Leaving out SceneLoading defers an unload asked for in the middle of a load: the entity
  // matches once the progress is removed, when SceneLoaded is already set.
  explicit UnloadSceneSystem(GameContext& game)
      : ReactiveSystem(game, M::AllOf(M::Scene, M::UnloadScene).NoneOf(M::SceneLoading).Added()) {}
  bool Filter(GameEntity& request) override { return request.isSceneLoaded(); }

  void Execute(const GameEntities& requests) override {
    for (const GameEntityRef& request : requests.ToVector()) {
      const auto onUnloaded = [request] {
        if (request.IsEnabled()) request->setSceneUnloaded(true);
      };
      GameServices::Scene().UnloadScene(request->scene().name, onUnloaded, [request](float progression) {
        if (request.IsEnabled()) request->ReplaceSceneUnloading(progression);
      });
    }
  }
};

}  // namespace

SceneSystems::SceneSystems(Contexts& contexts) {
  Add<LoadSceneSystem>(contexts.game());
  Add<UnloadSceneSystem>(contexts.game());
}

}  // namespace kivo
