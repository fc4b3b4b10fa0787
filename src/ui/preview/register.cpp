/*
 * Adds the preview component to the registry of classes.
 */
#include "engine/object/class_registry.h"
#include "ui/preview/object_preview.h"

namespace kivo {

void RegisterUiPreview(ClassRegistry& classes) { classes.Add<ObjectPreview>(); }

}  // namespace kivo
