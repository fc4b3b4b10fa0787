// The game's states are entities. A change goes through four phases, a frame apart so that everyone can react to each:
// the active state is exiting, the new one is entering, the active one has exited, the new one has entered.
#pragma once

#include "entities/contexts.h"

namespace kivo {

// One request at a time. The caller adds the flag that says what kind of state the result is.
namespace GameStateContextExtensions {
GameEntity& ChangeGameState();
GameEntity& ChangeGameStateWithTransition();  // by way of a state in which the screen is covered
}  // namespace GameStateContextExtensions

struct GameStateSystems : Feature {
  explicit GameStateSystems(Contexts& contexts);
};

struct GameStateTransitionSystems : Feature {
  explicit GameStateTransitionSystems(Contexts& contexts);
};

}  // namespace kivo
