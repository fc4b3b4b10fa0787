// An orthographic view of the world, centred on its object. Screen points are pixels and viewport points fractions of
// the screen, both from its lower left; the z of either is the distance in front of the camera.
#pragma once

#include "core/signal.h"
#include "engine/object/object.h"

namespace kivo {

class Camera final : public Component {
 public:
  static void Describe(Class<Camera>& c);

  // Shows whatever is not on a canvas: the enabled camera tagged "MainCamera", or else the one enabled first.
  static Camera* Main();
  static const std::vector<Camera*>& AllEnabled();
  // The part of the world that `camera` shows. With none, that of a new camera at the origin.
  static Rect ViewOf(const Camera* camera);
  // Raised when any camera is moved, zoomed, enabled or disabled.
  static Signal<>& AnyChanged();

  // Half the visible height, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

  Vec2 ViewportToWorldPoint(Vec2 point) const { return ViewOf(this).PointAt(point); }
  Vec2 WorldToViewportPoint(Vec2 point) const;
  Vec2 ScreenToWorldPoint(Vec2 point) const;
  Vec2 WorldToScreenPoint(Vec2 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const { return {ViewportToWorldPoint(Vec2(point)), point.z + Z()}; }
  Vec3 WorldToViewportPoint(Vec3 point) const { return {WorldToViewportPoint(Vec2(point)), point.z - Z()}; }
  Vec3 ScreenToWorldPoint(Vec3 point) const { return {ScreenToWorldPoint(Vec2(point)), point.z + Z()}; }
  Vec3 WorldToScreenPoint(Vec3 point) const { return {WorldToScreenPoint(Vec2(point)), point.z - Z()}; }

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // At this size a sprite is as large in the world as on a canvas.
  static constexpr float kDefaultSize = 7.5f;

  float Z() const { return Owner().Position().z; }

  float orthographicSize_ = kDefaultSize;
  Color backgroundColor_ = Color::Rgb(0x9FE0F7);
};

}  // namespace kivo
