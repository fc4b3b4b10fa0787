/*
 * Puts the context widget module and the transition curtain into the class registry.
 */
#include "engine/object/class_registry.h"
#include "screens/modules/context_ui_module.h"
#include "screens/modules/game_state_transition_ui.h"

namespace kivo {

void RegisterScreensModules(ClassRegistry& classes) { classes.Add<ContextUIModule, GameStateTransitionUI>(); }

}  // namespace kivo
