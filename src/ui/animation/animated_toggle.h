// An on/off switch whose knob slides. It needs a Button on its object, and a knob anchored and pivoted at the left.
#pragma once

#include "core/signal.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"

namespace kivo {

class Image;

class AnimatedToggle final : public Component {
 public:
  static void Describe(Class<AnimatedToggle>& c);

  bool IsOn() const { return isOn_; }
  void SetValue(bool isOn);  // tells nobody

  void OnAwake() override;
  void OnDisable() override;

  Signal<bool> OnChange;  // by a tap, after the authored `onChange`

 private:
  void OnClicked();
  float TargetX() const;
  void PlaceKnob(float x);
  Routine Slide();

  Ref<Image> backgroundImage_;
  Color onColor_;
  Color offColor_;
  Ref<RectTransform> toggleImage_;
  float animationSpeed_ = 600;
  bool isOn_ = false;
  ActionList onChange_;
  RoutineHandle slide_;
  bool sliding_ = false;
};

}  // namespace kivo
