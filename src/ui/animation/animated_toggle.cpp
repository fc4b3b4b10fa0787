/*
 * Turns clicks on the object's Button into a switched value, a background color and a knob that
 * slides to the matching end. SetValue does all the visible work; a click adds the authored
 * actions and then the signal, both after the new value is in place.
 */
#include "ui/animation/animated_toggle.h"

#include "engine/draw/image.h"
#include "engine/object/time.h"
#include "engine/widgets/button.h"

namespace kivo {
namespace {

constexpr float kKnobInset = 5;

}  // namespace

void AnimatedToggle::Describe(Class<AnimatedToggle>& c) {
  c.Base<Component>();
  c.Field("backgroundImage", &AnimatedToggle::backgroundImage_);
  c.Field("onColor", &AnimatedToggle::onColor_);
  c.Field("offColor", &AnimatedToggle::offColor_);
  c.Field("toggleImage", &AnimatedToggle::toggleImage_);
  c.Field("animationSpeed", &AnimatedToggle::animationSpeed_);
  c.Field("isOn", &AnimatedToggle::isOn_);
  c.Field("onChange", &AnimatedToggle::onChange_);
}

void AnimatedToggle::OnAwake() { Owner().Get<Button>().clicked.Connect(this, &AnimatedToggle::OnClicked); }

void AnimatedToggle::OnDisable() {
  // A slide cut off here would leave the knob between its ends, so it jumps to the end it was
  // heading for.
  if (std::exchange(sliding_, false)) PlaceKnob(TargetX());
}

void AnimatedToggle::OnClicked() {
  const bool isOn = !isOn_;
  SetValue(isOn);
  onChange_.Invoke(isOn);
  OnChange(isOn);
}

void AnimatedToggle::SetValue(bool isOn) {
  isOn_ = isOn;
  slide_.Stop();
  backgroundImage_->SetColor(isOn ? onColor_ : offColor_);
  if (Owner().IsActiveInHierarchy()) {
    slide_ = StartRoutine(Slide());
  } else {
    PlaceKnob(TargetX());
  }
}

float AnimatedToggle::TargetX() const {
  // With a background 100 wide and a knob 40 wide, on is 100 - 40 - 5 = 55 and off is 5.
  return isOn_ ? backgroundImage_->Rectangle().Size().x - toggleImage_->Size().x - kKnobInset : kKnobInset;
}

void AnimatedToggle::PlaceKnob(float x) { toggleImage_->SetAnchoredPosition({x, toggleImage_->AnchoredPosition().y}); }

Routine AnimatedToggle::Slide() {
  sliding_ = true;
  // The exact comparison relies on MoveTowards stopping at the target, not passing it.
  while (toggleImage_->AnchoredPosition().x != TargetX()) {
    co_await NextFrame();
    PlaceKnob(MoveTowards(toggleImage_->AnchoredPosition().x, TargetX(), animationSpeed_ * Time::Delta()));
  }
  sliding_ = false;
}

}  // namespace kivo
