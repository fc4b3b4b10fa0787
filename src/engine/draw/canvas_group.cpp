/*
 * Multiplies its alpha into the scope during the walk, so nested groups compound: 0.5 inside 0.5
 * leaves 0.25 for what is below.
 */
#include "engine/draw/canvas_group.h"

#include "engine/draw/draw_queue.h"

namespace kivo {

void CanvasGroup::Describe(Class<CanvasGroup>& c) {
  c.Base<Component>();
  c.Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  c.Field("interactable", &CanvasGroup::interactable_);
  c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

void CanvasGroup::Enclose(DrawScope& scope, DrawQueue&) const { scope.alpha *= alpha_; }

}  // namespace kivo
