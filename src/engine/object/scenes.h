// Scenes are the templates in "Scenes/". Each loaded one is a root object of its name, beside those already there.
#pragma once

#include <memory>
#include <string>

#include "core/signal.h"

namespace kivo {

class Object;

struct SceneOperation {
  float progress = 0;
  bool isDone = false;
  std::string error;  // why it failed; also logged
  Signal<> completed;
};

namespace Scenes {

Object& Load(std::string_view name);
Object* Find(std::string_view name);

// These take effect in the next frame, so the caller can subscribe first.
std::shared_ptr<SceneOperation> LoadAsync(std::string name);
std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

}  // namespace Scenes
}  // namespace kivo
