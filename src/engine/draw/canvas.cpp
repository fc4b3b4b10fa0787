/*
 * Keeps the outermost canvas of a tree stretched over what its camera shows, and gives the tree
 * below it one place in the drawing order. Fit does the stretching. It runs on enabling, on a new
 * parent or camera, and on the signals for cameras and the screen that OnAttach connects. Enclose
 * acts during the walk for a picture instead, where it exchanges the inherited scope for one
 * through the canvas's camera.
 */
#include "engine/draw/canvas.h"

#include "core/singleton.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_queue.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"
#include "engine/object/screen.h"

namespace kivo {

void Canvas::Describe(Class<Canvas>& c) {
  c.Base<Sortable>();
  c.Field("camera", &Canvas::camera_);
  c.Field("overrideSorting", &Canvas::overrideSorting_);
}

Canvas* Canvas::RootOf(const Object& object) {
  // Climbs to the top before looking for a canvas, so the one nearest the top of the tree wins.
  Canvas* const outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : object.Find<Canvas>();
}

Affine Canvas::SpaceOf(const Object& object) {
  const Canvas* const root = RootOf(object);
  return root ? root->Owner().LocalToWorld() : Affine();
}

Camera* Canvas::GetCamera() const {
  const Canvas* const root = RootOf(Owner());
  return root && root->camera_ ? root->camera_.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  Fit();
}

Vec2 Canvas::ScreenToWorldPoint(Vec2 point) const {
  return Camera::ViewOf(GetCamera()).PointAt(point / Singleton<Screen>().Size());
}

Vec2 Canvas::WorldToScreenPoint(Vec2 point) const {
  const Rect view = Camera::ViewOf(GetCamera());
  return (point - view.min) / view.Size() * Singleton<Screen>().Size();
}

float Canvas::ScaleFactor() {
  // The smaller ratio lets the whole reference size fit: 1080 x 2400 pixels give min(1, 1.25) = 1,
  // and so a canvas of 1080 x 2400 units.
  const Vec2 ratio = Singleton<Screen>().Size() / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnAttach() {
  Owner().Rectangle();
  Camera::AnyChanged().Connect(this, &Canvas::Fit);
  Singleton<Screen>().resized.Connect(this, &Canvas::Fit);
}

void Canvas::OnEnable() { Fit(); }

void Canvas::Fit() {
  // One that overrides sorting is meant to lie below another, even while it waits in a pool without a parent.
  if (!IsActiveAndEnabled() || overrideSorting_ || !IsRoot()) return;
  const Rect view = Camera::ViewOf(GetCamera());
  const Vec2 size = Singleton<Screen>().Size() / ScaleFactor();
  Object& object = Owner();
  // The parent's scale is divided out, so that the canvas matches the view whatever it hangs
  // below. A view 15 units high over 1920 canvas units needs a world scale of 0.0078.
  const float inheritedScale = object.Parent() ? object.Parent()->Scale().y : 1;
  object.SetLocalScale(view.Size().y / size.y / inheritedScale);
  object.Rectangle().SetSize(size);
  // The pivot goes to the same fraction of the view as it has in the rectangle, so the two
  // coincide for any pivot.
  object.SetPosition(view.PointAt(object.Rectangle().Pivot()));
}

void Canvas::Enclose(DrawScope& scope, DrawQueue& queue) const {
  if (scope.onCanvas && !overrideSorting_) return;
  // The fresh scope drops the inherited clip and group, but the fading of the ancestors must
  // survive it.
  const float alpha = scope.alpha;
  scope = queue.ScopeThrough(Camera::ViewOf(GetCamera()));
  scope.alpha = alpha;
  scope.onCanvas = true;
  // Comes after onCanvas is set and while the group is still the top one, so the canvas is sorted
  // by layer and order and not by position.
  scope.group = queue.AddGroup(*this, scope);
}

}  // namespace kivo
