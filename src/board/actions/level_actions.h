// A queue of steps held as entities: the lowest index runs, and the next starts when it is destroyed.
#pragma once

#include "entities/contexts.h"

namespace kivo {

namespace LevelActionExtensions {
// At the end of the queue. The caller adds ShowPopupLevelAction or InputBlockerLevelAction.
GameEntity& CreateLevelActionEntity();
}  // namespace LevelActionExtensions

struct LevelActionSystems : Feature {
  explicit LevelActionSystems(Contexts& contexts);
};

}  // namespace kivo
