#include "engine/object/class_registry.h"
#include "services/game/vfx_view.h"

namespace kivo {

void RegisterServicesGame(ClassRegistry& classes) { classes.Add<VFXView, PlayVFX>(); }

}  // namespace kivo
