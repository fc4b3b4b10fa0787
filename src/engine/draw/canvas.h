// The root of an interface. It lives in the world, covering exactly what its camera sees, so an interface element has
// a position on the board. It is 1080 x 1920 canvas units, or more along one axis when the screen has another shape,
// and it follows the camera and the screen inside the call that changes them.
//
// Below another canvas, one with `overrideSorting` lifts its object out of the tree's order and out of any mask.
#pragma once

#include "engine/draw/drawable.h"

namespace kivo {

class Camera;

class Canvas final : public Sortable {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  Canvas() { SetSortingLayer(SortingLayer::UI); }
  static void Describe(Class<Canvas>& c);

  // The outermost canvas that `object` is on, if any.
  static Canvas* RootOf(const Object& object);
  // From the units of that canvas to the world; no change for an object that is on none.
  static Affine SpaceOf(const Object& object);

  bool IsRoot() const { return RootOf(Owner()) == this; }
  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }

  // The root's camera, or else the main one. Null when there is none at all; the conversions work even then.
  Camera* GetCamera() const;
  void SetCamera(Camera* camera);
  Vec2 ScreenToWorldPoint(Vec2 point) const;
  Vec2 WorldToScreenPoint(Vec2 point) const;
  static float ScaleFactor();  // screen pixels to a canvas unit

  void OnAttach() override;
  void OnEnable() override;
  void OnParentChanged() override { Fit(); }
  void Enclose(DrawScope& scope, DrawQueue& queue) const override;

 private:
  void Fit();

  Ref<Camera> camera_;
  bool overrideSorting_ = false;
};

}  // namespace kivo
