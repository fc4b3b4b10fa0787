/*
 * Turns the object tree into a draw list by walking, sorting and painting. Walk goes depth first
 * with a copy of the parent's scope, which drawables change in Enclose before visuals add
 * themselves in Submit; what is added becomes a key and an item. Once the keys are sorted,
 * PaintGroup starts at the top group and enters a nested one where that group's own key stands.
 * The fixed view and the single camera are settings of the present call, while the lists keep
 * their memory for the next.
 */
#include "engine/draw/draw_queue.h"

#include <algorithm>
#include <cmath>

#include "core/scope_exit.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/object/object.h"

namespace kivo {
namespace {

// Sorting needs every pair to be comparable.
float Comparable(float value) { return std::isnan(value) ? 0 : value; }

const Drawable* Enabled(const Component& component) {
  return component.IsActiveAndEnabled() ? component.AsDrawable() : nullptr;
}

const Camera* CameraShowing(const Object& object) {
  const Canvas* const canvas = Canvas::RootOf(object);
  return canvas ? canvas->GetCamera() : Camera::Main();
}

// An object on its way to a resting scale is rasterised at that scale all along, so that the sizes it passes do not
// each cost a rasterising. Within a step or two of sizes, the filtering keeps it sharp.
float RasterScaleOf(const Object& object) {
  constexpr float kMost = 2;
  const float resting = object.RestingScale();
  const Vec3& scale = object.LocalScale();
  const float now = std::max(std::abs(scale.x), std::abs(scale.y));
  // An object at 0.5 that rests at 1 gets 2, and one at 0.1 gets 2 as well, because 10 is clamped.
  // A scale of zero falls back to 1 before anything is divided by it.
  return resting > 0 && now > 0 ? std::clamp(resting / now, 1 / kMost, kMost) : 1;
}

}  // namespace

const DrawList& DrawQueue::ListScreen(Vec2i pixels) {
  // Without a fixed view, ScopeThrough maps each outermost canvas through the view of its own
  // camera. A view left from another call would override them all.
  fixedView_.reset();
  const Camera* const camera = Camera::Main();
  return List(Object::Roots(), Camera::ViewOf(camera), pixels, camera ? camera->BackgroundColor() : Color::Rgb(0));
}

const DrawList& DrawQueue::ListObject(const Object& root, const Rect& view, Vec2i pixels) {
  fixedView_ = view;
  return List(std::array{&root}, view, pixels, Color::Rgb(0, 0));
}

const DrawList& DrawQueue::ListCamera(const Camera& camera, Vec2i pixels) {
  const Rect view = Camera::ViewOf(&camera);
  const Vec2 unitsPerPixel = view.Size() / Vec2(pixels);
  // The larger ratio keeps all that the camera shows: a 9 x 16 view in 900 x 900 pixels has 0.01
  // and 0.0178 units per pixel, and becomes 16 x 16.
  fixedView_ = Rect::Around(view.Center(), Vec2(pixels) * std::max(unitsPerPixel.x, unitsPerPixel.y));
  onlyCamera_ = &camera;
  // Runs after the list is made. A camera left here would filter the visuals of later calls.
  const ScopeExit showAll([this] { onlyCamera_ = nullptr; });
  return List(Object::Roots(), *fixedView_, pixels, camera.BackgroundColor());
}

const DrawList& DrawQueue::List(std::span<const Object* const> roots, const Rect& view, Vec2i pixels,
                                const Color& background) {
  atlas_.BeginPicture();
  // Has to come before ScopeThrough, which reads the picture's size from the list.
  list_.Reset(pixels.x, pixels.y, ToPixel(background));
  items_.clear();
  keys_.clear();
  const DrawScope scope = ScopeThrough(view);
  for (const Object* root : roots) {
    if (root->IsActive()) Walk(*root, scope);
  }
  std::sort(keys_.begin(), keys_.end());
  Painter painter(atlas_, list_);
  PaintGroup(DrawScope::kTopGroup, painter);
  return list_;
}

// The scope is taken by value, so what one object changes reaches its descendants but not its
// siblings.
void DrawQueue::Walk(const Object& object, DrawScope scope) {
  scope.rasterScale *= RasterScaleOf(object);
  // All components change the scope before any submits, so a mask also cuts a visual that stands
  // before it on the same object.
  for (const Component* component : object.Components()) {
    if (const Drawable* drawable = Enabled(*component)) drawable->Enclose(scope, *this);
  }
  // Nothing below could show again, since alpha is only multiplied on the way down and a canvas
  // carries it over.
  if (scope.alpha <= 0) return;
  for (const Component* component : object.Components()) {
    if (const Drawable* drawable = Enabled(*component)) drawable->Submit(scope, *this);
  }
  for (const Object* child : object.Children()) {
    if (child->IsActive()) Walk(*child, scope);
  }
}

int DrawQueue::AddGroup(const Sortable& group, const DrawScope& scope) {
  // The item keeps the scope with the outer group's number, which is where the group itself is
  // sorted. The first item gives group 1, leaving 0 to the top group.
  Add(group, {nullptr, scope});
  return static_cast<int>(items_.size());
}

void DrawQueue::AddVisual(const Visual& visual, const DrawScope& scope) {
  if (!onlyCamera_ || CameraShowing(visual.Owner()) == onlyCamera_) Add(visual, {&visual, scope});
}

void DrawQueue::Add(const Sortable& sortable, const Item& item) {
  // What is not set below stays 0 and so compares equal within the group. On a canvas that leaves
  // the item index, the order of the walk, to decide.
  Key key = {.group = item.scope.group, .item = static_cast<int>(items_.size())};
  const bool isTop = key.group == DrawScope::kTopGroup;
  if (isTop || !item.scope.onCanvas) {
    key.layer = static_cast<int>(sortable.GetSortingLayer());
    key.order = sortable.SortingOrder();
  }
  if (!item.scope.onCanvas) {
    const Vec3 position = sortable.Owner().Position();
    // Negated because smaller keys are drawn first: z = 5 becomes -5 and is painted before, and so
    // behind, z = 0.
    key.nearness = Comparable(-position.z);
    if (isTop) key.lowness = Comparable(-position.y);
  }
  keys_.push_back(key);
  items_.push_back(item);
}

DrawScope DrawQueue::ScopeThrough(const Rect& view) const {
  // A picture of another shape than the screen shows the same height, and more or less to the sides.
  const Vec2 pixels(list_.width, list_.height);
  const Rect shown = fixedView_.value_or(Rect::Around(view.Center(), pixels * (view.Size().y / pixels.y)));
  const Vec2 scale = pixels * Vec2(1, -1) / shown.Size();
  // Flips y, as pixels count from the top. A view from -5 to 5 in 100 x 100 pixels has scale (10,
  // -10) and offset (50, 50), so its upper left corner (-5, 5) lands on (0, 0).
  return {Affine::From(-Vec2(shown.min.x, shown.max.y) * scale, 0, scale), {0, 0, list_.width, list_.height}};
}

void DrawQueue::PaintGroup(int group, Painter& painter) const {
  // The search relies on the group being the first member compared, which keeps each group's keys
  // in one run.
  auto key = std::ranges::lower_bound(keys_, group, {}, &Key::group);
  for (; key != keys_.end() && key->group == group; ++key) {
    const auto& [visual, scope] = items_[key->item];
    if (visual) {
      painter.Begin(scope.worldToPixels, scope.alpha, scope.clip, scope.rasterScale);
      painter.SetTransform(visual->Owner().LocalToWorld());
      visual->Paint(painter);
    } else {
      // The same number that AddGroup returned. Items inside a group are added after it, so the
      // numbers grow with depth and the recursion ends.
      PaintGroup(key->item + 1, painter);
    }
  }
}

}  // namespace kivo
