/*
 * Adds GdprMenu to the class registry that the caller passes in.
 */
#include "engine/object/class_registry.h"
#include "services/app/gdpr_menu.h"

namespace kivo {

void RegisterServicesApp(ClassRegistry& classes) { classes.Add<GdprMenu>(); }

}  // namespace kivo
