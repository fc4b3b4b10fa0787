/*
 * Runs scene work as routines attached to the engine host. Loading gives the scene's behaviours
 * their entities before it reports completion; unloading checks its operation once a frame until
 * it is done.
 */
#include "services/game/scene_service.h"

#include "engine/object/scenes.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "services/game/entity_behaviour.h"

namespace kivo {
namespace {

// Holds the operation by value to keep it alive from frame to frame. If it is already done at the
// first check, `progression` is not called at all.
Routine Follow(std::shared_ptr<SceneOperation> operation, ISceneService::Progression progression) {
  while (!operation->isDone) {
    if (progression) progression(operation->progress);
    co_await NextFrame();
  }
}

}  // namespace

void EngineSceneService::LoadScene(std::string sceneName, Done onLoaded, Progression progression,
                                   FailureHandler onFailure) {
  Routine loading = Load(std::move(sceneName), std::move(onLoaded), std::move(progression));
  AppServices::EngineHost().AttachRoutine(ReportFailure(std::move(loading), std::move(onFailure)));
}

void EngineSceneService::UnloadScene(std::string sceneName, Done onUnloaded, Progression progression) {
  AppServices::EngineHost().AttachRoutine(Unload(std::move(sceneName), std::move(onUnloaded), std::move(progression)));
}

Routine EngineSceneService::Load(std::string sceneName, Done onLoaded, Progression progression) {
  if (progression) progression(0);
  co_await NextFrame();
  // The load starts a frame after `progression` heard 0. Entities are handed out before
  // `onLoaded`, so the callback finds the behaviours initialized.
  InitializeEntityBehaviours(Scenes::Load(sceneName));
  if (onLoaded) onLoaded();
}

Routine EngineSceneService::Unload(std::string sceneName, Done onUnloaded, Progression progression) {
  co_await Follow(Scenes::UnloadAsync(sceneName), progression);
  if (onUnloaded) onUnloaded();
}

}  // namespace kivo
