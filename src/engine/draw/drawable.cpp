/*
 * Holds what drawables share: a sorting group opens a group of its own in the scope, a visual
 * queues itself, and VisualBounds unites the world rectangles of visuals.
 */
#include "engine/draw/drawable.h"

#include "engine/draw/draw_queue.h"

namespace kivo {

void Sortable::Describe(Class<Sortable>& c) {
  c.Base<Component>();
  c.Field("sortingLayer", &Sortable::sortingLayer_);
  c.Field("sortingOrder", &Sortable::sortingOrder_);
}

// The queue copies the scope before the assignment, so the group is sorted in the outer one and
// only what follows joins the new one.
void SortingGroup::Enclose(DrawScope& scope, DrawQueue& queue) const { scope.group = queue.AddGroup(*this, scope); }

void Visual::Describe(Class<Visual>& c) {
  c.Base<Sortable>();
  c.Field("color", &Visual::color_);
  c.Field("alpha", &Visual::Alpha, &Visual::SetAlpha);
}

void Visual::Submit(const DrawScope& scope, DrawQueue& queue) const { queue.AddVisual(*this, scope); }

std::optional<Rect> VisualBounds(const Object& root) {
  std::optional<Rect> bounds;
  for (const Visual* visual : root.FindAllInChildren<Visual>()) {
    const std::optional<Rect> local = visual->IsEnabled() ? visual->LocalBounds() : std::nullopt;
    if (!local) continue;
    const Rect world = visual->Owner().LocalToWorld().Bounds(*local);
    // The first rectangle is united with itself, so the result does not stretch to the origin.
    bounds = bounds.value_or(world).Union(world);
  }
  return bounds;
}

}  // namespace kivo
