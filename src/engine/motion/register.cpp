/*
 * Registers the components Animator and CutoutFigure, so that data can name them.
 */
#include "engine/motion/animator.h"
#include "engine/motion/cutout_figure.h"
#include "engine/object/class_registry.h"

namespace kivo {

void RegisterEngineMotion(ClassRegistry& classes) { classes.Add<Animator, CutoutFigure>(); }

}  // namespace kivo
