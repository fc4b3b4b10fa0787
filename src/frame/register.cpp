#include "engine/object/class_registry.h"
#include "frame/pools/list_controller.h"

namespace kivo {

void RegisterFrame(ClassRegistry& classes) { classes.Add<ListController>(); }

}  // namespace kivo
