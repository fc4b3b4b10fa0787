/*
 * Builds a scene as a root object from its template, and finds it again by that root's name. The
 * asynchronous forms hand the work to a routine, which shares the operation with the caller so
 * that either may outlast the other.
 */
#include "engine/object/scenes.h"

#include "core/log.h"
#include "core/singleton.h"
#include "engine/object/object.h"
#include "engine/object/scheduler.h"
#include "engine/object/template.h"

namespace kivo::Scenes {
namespace {

Routine Perform(std::shared_ptr<SceneOperation> operation, std::string name, void (*work)(std::string_view)) {
  // Start runs a routine at once up to its first wait. Without this one, completed would fire
  // before the caller had the operation.
  co_await NextFrame();
  try {
    work(name);
  } catch (const std::exception& error) {
    operation->error = error.what();
    Log::Exception(error, "the scene " + name);
  }
  // A failed operation is done as well; a caller tells it from success by the error text.
  operation->progress = 1;
  operation->isDone = true;
  operation->completed();
}

std::shared_ptr<SceneOperation> Begin(std::string name, void (*work)(std::string_view)) {
  auto operation = std::make_shared<SceneOperation>();
  Singleton<Scheduler>().Start(Perform(operation, std::move(name), work), nullptr);
  return operation;
}

}  // namespace

Object& Load(std::string_view name) {
  Object& root = Template::Load(fmt::format("Scenes/{}", name)).InstantiateInactive();
  // The tree is still inactive, so Find already knows the scene by this name when its components
  // wake.
  root.SetName(std::string(name));
  root.SetActive(true);
  return root;
}

Object* Find(std::string_view name) {
  const auto roots = Object::Roots();
  const auto root = std::ranges::find(roots, name, &Object::Name);
  return root == roots.end() ? nullptr : *root;
}

std::shared_ptr<SceneOperation> LoadAsync(std::string name) {
  return Begin(std::move(name), [](std::string_view scene) { Load(scene); });
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string name) {
  return Begin(std::move(name), [](std::string_view scene) {
    if (Object* root = Find(scene)) root->DestroyNow();
  });
}

}  // namespace kivo::Scenes
