/*
 * Turns taps and keys into clicks and moves the press as a damped spring. Pointer events set the
 * goal depth; one routine carries the shown depth there over the following frames, and ShowDepth
 * turns it into a squash of the owner. Taps and Enter both end in Click, which checks the button's
 * state.
 */
#include "engine/widgets/button.h"

#include "engine/input/raycast.h"
#include "engine/object/rect_transform.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

// A press takes this share off each side's length, but never more than so many units: wide rows would lurch.
constexpr Vec2 kSquashShare{0.07f, 0.11f};
constexpr Vec2 kMostSquash{26, 16};

constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kLongestStep = 1.f / 50;  // a longer one would make the spring unstable

}  // namespace

void Button::Describe(Class<Button>& c) {
  c.Base<Component>();
  c.Field("onClick", &Button::onClick_);
  c.Field("interactable", &Button::interactable_);
  c.Field("squash", &Button::squash_);
  c.Field("silent", &Button::silent_);
  c.Action("SetInteractable", &Button::SetInteractable);
}

bool Button::IsInteractable() const { return interactable_ && GroupsAllowInteraction(Owner()); }

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (!silent_) Singleton<ButtonEvents>().pressed(*this);
  OnClicked();
  onClick_.Invoke();
  clicked();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!squash_ || !IsInteractable()) return;
  ShowDepth(std::max(depth_, 0.5f));  // so that even the shortest tap shows
  SpringTo(1);
}

void Button::OnPointerUp(const PointerEvent&) {
  // Does not ask IsInteractable: a button switched off while held must still spring back.
  if (goalDepth_ != 0) SpringTo(0);
}

void Button::OnKey(Key key) {
  if (key == Key::Enter) Click();
  if (key == Key::UpArrow) SelectSibling(-1);
  if (key == Key::DownArrow) SelectSibling(1);
}

void Button::OnDisable() {
  spring_.Stop();
  ShowDepth(goalDepth_ = 0);
}

void Button::SpringTo(float depth) {
  goalDepth_ = depth;
  // A running routine reads the goal afresh each frame, so it turns round with its speed kept.
  if (!spring_.IsRunning()) spring_ = StartRoutine(Spring());
}

Routine Button::Spring() {
  // Speed counts too: the spring may pass its goal fast and must still swing back.
  for (float speed = 0; std::abs(goalDepth_ - depth_) > 0.01f || std::abs(speed) > 0.2f;) {
    co_await NextFrame();
    const float step = std::min(Time::RealDelta(), kLongestStep);
    speed += (kStiffness * (goalDepth_ - depth_) - kDamping * speed) * step;
    ShowDepth(depth_ + speed * step);
  }
  ShowDepth(goalDepth_);
}

void Button::ShowDepth(float depth) {
  if (std::exchange(depth_, depth) == depth) return;
  const Vec2 size = glm::max(Owner().Rectangle().Size(), Vec2(1));
  // At a width of 520, 26 / 520 = 0.05 is below 0.07, so a full press scales the width to 0.95.
  Owner().SetSquash(1.f - depth * glm::min(kSquashShare, kMostSquash / size));
}

void Button::SelectSibling(int step) const {
  if (!Owner().Parent()) return;
  const std::vector<Object*>& siblings = Owner().Parent()->Children();
  // Skips siblings without an active button and stops at either end instead of wrapping round.
  for (int i = Owner().SiblingIndex() + step; i >= 0 && i < std::ssize(siblings); i += step) {
    const Button* const button = siblings[i]->Find<Button>();
    if (button && button->IsActiveAndEnabled()) return Singleton<KeyboardFocus>().Select(siblings[i]);
  }
}

}  // namespace kivo
