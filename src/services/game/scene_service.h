// Loads and unloads scenes beside those already there, over the following frames: GameServices::Scene().
#pragma once

#include <functional>
#include <string>

#include "frame/services/failure_handler.h"
#include "frame/services/service.h"

namespace kivo {

// All callbacks may be empty. `progression` hears a number from 0 to 1 in each frame that the work is not done.
// A scene that cannot be loaded is reported to `onFailure`, or else logged, and `onLoaded` is not called.
class ISceneService {
 public:
  using Done = std::function<void()>;
  using Progression = std::function<void(float)>;

  virtual ~ISceneService() = default;
  virtual void LoadScene(std::string sceneName, Done onLoaded = {}, Progression progression = {},
                         FailureHandler onFailure = {}) = 0;
  virtual void UnloadScene(std::string sceneName, Done onUnloaded = {}, Progression progression = {}) = 0;
};

class EngineSceneService final : public AbstractService, public ISceneService {
 public:
  void LoadScene(std::string sceneName, Done onLoaded = {}, Progression progression = {},
                 FailureHandler onFailure = {}) override;
  void UnloadScene(std::string sceneName, Done onUnloaded = {}, Progression progression = {}) override;

 private:
  Routine Load(std::string sceneName, Done onLoaded, Progression progression);
  Routine Unload(std::string sceneName, Done onUnloaded, Progression progression);
};

}  // namespace kivo
