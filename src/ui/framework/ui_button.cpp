/*
 * Plays a tap sound for buttons through one shared signal, and animates a UIButton's target
 * between full size and a pressed size. Pointer down and pointer up both go through Scale, which
 * replaces the tween that is running, and Rest puts the target back at full size when the
 * component is enabled or disabled.
 */
#include "ui/framework/ui_button.h"

#include "core/singleton.h"
#include "engine/widgets/button.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "services/game/effect_handler_service.h"

namespace kivo {
namespace {

void Sound(const std::string& key) {
  // Without an effect service the tap is simply silent.
  if (auto* effects = GameServices::FindService<EffectHandlerService>()) effects->PlayStandartEffect(key);
}

}  // namespace

void ButtonSounds::OnAwake() {
  Singleton<ButtonEvents>().pressed.Connect(*this, [](Button&) { Sound(Constants::Effects::TAP); });
}

void UIButton::Describe(Class<UIButton>& c) {
  c.Field("target", &UIButton::target_);
  c.Field("downScale", &UIButton::downScale_);
  c.Field("downTime", &UIButton::downTime_);
  c.Field("downEasing", &UIButton::downEasing_);
  c.Field("upTime", &UIButton::upTime_);
  c.Field("upEasing", &UIButton::upEasing_);
  c.Field("effectType", &UIButton::effectType_);
}

void UIButton::OnPointerDown(const PointerEvent&) {
  isDown_ = true;
  Scale(Vec2(1), downScale_, downTime_, downEasing_);
}

void UIButton::OnPointerUp(const PointerEvent&) {
  // A release with no press before it neither animates nor sounds, and clearing the flag here
  // means one press gets one answer.
  if (!std::exchange(isDown_, false)) return;
  Scale(downScale_, Vec2(1), upTime_, upEasing_);
  Sound(effectType_);
}

void UIButton::Rest() {
  scaling_.Kill();
  Target().SetLocalScale(1);
}

void UIButton::Scale(Vec2 from, Vec2 to, float seconds, EaseType ease) {
  // The old tween has to stop first, or two would write the scale at once. Setting the start value
  // makes a quick release begin at downScale_, 0.9 by default, even if the press had only reached
  // 0.95.
  scaling_.Kill();
  Target().SetLocalScale(from);
  scaling_ = Tweens::Scale(Target(), to, seconds).Ease(ease);
}

}  // namespace kivo
