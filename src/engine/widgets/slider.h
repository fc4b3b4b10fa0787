// A value from 0 to 1, shown by the width of a fill and the place of a handle, each within its own parent.
// It is a progress bar unless it is made `interactable`.
#pragma once

#include "core/signal.h"
#include "engine/input/pointer.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"

namespace kivo {

class Slider final : public Component, public IPointerHandler, public IDragHandler {
 public:
  static void Describe(Class<Slider>& c);

  float Value() const { return value_; }
  void SetValue(float value);  // clamped; tells nobody

  void OnEnable() override { Show(); }
  bool TakesPointer() const override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;

  Signal<float> changed;  // by a finger, after the authored `onChange`

 private:
  void Show();

  float value_ = 0;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  float minFillWidth_ = 0;  // of a fill that is not empty, so that its round ends have room
  bool interactable_ = false;
  ActionList onChange_;
};

}  // namespace kivo
