// How controls answer a touch.
#pragma once

#include "engine/input/pointer.h"
#include "engine/motion/tween.h"
#include "engine/object/references.h"

namespace kivo {

// Sounds the tap of every Button that is not silent. The interface scene has one.
class ButtonSounds final : public Component {
 public:
  void OnAwake() override;
};

// A press of its own: it shrinks, springs back and plays its sound. It does not carry out the control's action.
// A Button beside it should be "silent" and have no "squash".
class UIButton final : public Component, public IPointerHandler {
 public:
  static void Describe(Class<UIButton>& c);

  void OnEnable() override { Rest(); }
  void OnDisable() override { Rest(); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Object& Target() const { return target_ ? *target_ : Owner(); }
  void Rest();
  void Scale(Vec2 from, Vec2 to, float seconds, EaseType ease);

  Ref<Object> target_;
  Vec2 downScale_{0.9f, 0.9f};
  float downTime_ = 0.05f;
  EaseType downEasing_ = EaseType::Lerp;
  float upTime_ = 0.8f;
  EaseType upEasing_ = EaseType::ElasticOut;
  std::string effectType_ = "Sounds/UI/UI-Tap";
  bool isDown_ = false;
  Tween scaling_;
};

}  // namespace kivo
