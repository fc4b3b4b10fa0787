#include "services/game/scene_service.h"

#include "engine/object/scenes.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "services/game/entity_behaviour.h"

namespace kivo {
namespace {

Routine Follow(std::shared_ptr<SceneOperation> operation, ISceneService::Progression progression) {
  while (!operation->isDone) {
    if (progression) progression(operation->progress);
    co_await NextFrame();
  }
}

}  // namespace

void EngineSceneService::LoadScene(std::string sceneName, Done onLoaded, Progression progression) {
  AppServices::EngineHost().AttachRoutine(Load(std::move(sceneName), std::move(onLoaded), std::move(progression)));
}

void EngineSceneService::UnloadScene(std::string sceneName, Done onUnloaded, Progression progression) {
  AppServices::EngineHost().AttachRoutine(Unload(std::move(sceneName), std::move(onUnloaded), std::move(progression)));
}

Routine EngineSceneService::Load(std::string sceneName, Done onLoaded, Progression progression) {
  const auto loading = Scenes::LoadAsync(sceneName);
  co_await Follow(loading, progression);
  if (!loading->error.empty()) co_return;
  if (Object* scene = Scenes::Find(sceneName)) InitializeEntityBehaviours(*scene);
  if (onLoaded) onLoaded();
}

Routine EngineSceneService::Unload(std::string sceneName, Done onUnloaded, Progression progression) {
  co_await Follow(Scenes::UnloadAsync(sceneName), progression);
  if (onUnloaded) onUnloaded();
}

}  // namespace kivo
