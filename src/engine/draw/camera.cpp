/*
 * Keeps the enabled cameras in one shared list, with one signal for a change to any of them.
 * Conversions between world, viewport and screen all go through the rectangle from ViewOf, so they
 * follow the camera's position, its size and the screen's aspect.
 */
#include "engine/draw/camera.h"

#include "core/singleton.h"
#include "engine/object/screen.h"

namespace kivo {
namespace {

struct Cameras {
  std::vector<Camera*> enabled;
  Signal<> changed;
};

// A view without extent could not be converted from.
constexpr float kSmallestSize = 1e-3f;

}  // namespace

void Camera::Describe(Class<Camera>& c) {
  c.Base<Component>();
  c.Field("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize);
  c.Field("backgroundColor", &Camera::backgroundColor_);
}

Camera* Camera::Main() {
  const std::vector<Camera*>& enabled = AllEnabled();
  for (Camera* camera : enabled) {
    if (camera->Owner().Tag() == "MainCamera") return camera;
  }
  // Without a tagged camera, the one enabled longest ago stands in.
  return enabled.empty() ? nullptr : enabled.front();
}

const std::vector<Camera*>& Camera::AllEnabled() { return Singleton<Cameras>().enabled; }

// The size is half the view's height: 5 at an aspect of 2 shows 20 by 10 units. Null gives the
// default size around the origin.
Rect Camera::ViewOf(const Camera* camera) {
  const float height = 2 * (camera ? camera->orthographicSize_ : kDefaultSize);
  const Vec2 center = camera ? Vec2(camera->Owner().Position()) : Vec2(0);
  return Rect::Around(center, {height * Singleton<Screen>().Aspect(), height});
}

Signal<>& Camera::AnyChanged() { return Singleton<Cameras>().changed; }

void Camera::SetOrthographicSize(float size) {
  // With the limit as first argument, a size that is not a number also becomes the limit.
  size = std::max(kSmallestSize, size);
  if (std::exchange(orthographicSize_, size) != size) AnyChanged()();
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
  const Rect view = ViewOf(this);
  return (point - view.min) / view.Size();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const { return ViewportToWorldPoint(point / Singleton<Screen>().Size()); }
Vec2 Camera::WorldToScreenPoint(Vec2 point) const { return WorldToViewportPoint(point) * Singleton<Screen>().Size(); }

void Camera::OnAttach() {
  Owner().localPositionSet.Connect(*this, [] { AnyChanged()(); });
}

void Camera::OnEnable() {
  // The list holds plain pointers, so OnDisable has to take this one out again.
  Singleton<Cameras>().enabled.push_back(this);
  AnyChanged()();
}

void Camera::OnDisable() {
  std::erase(Singleton<Cameras>().enabled, this);
  AnyChanged()();
}

}  // namespace kivo
