/*
 * Hands the engine's drawing classes to the given registry in two groups.
 */
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/draw/mask.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/trail_renderer.h"
#include "engine/object/class_registry.h"
#include "engine/text/text.h"

namespace kivo {

// A new drawing class needs its header included above and its name in one of these lists.
void RegisterEngineDraw(ClassRegistry& classes) {
  classes.Add<Camera, SortingGroup, SpriteRenderer, TrailRenderer, ParticleSystem>();
  classes.Add<Canvas, CanvasGroup, Mask, Image, Text>();
}

}  // namespace kivo
