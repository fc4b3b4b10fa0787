/*
 * Turns a finger's place along a track into a value and shows it by moving anchors, which are
 * fractions of the parent's size. SetValue and dragging both end in Show, but only a drag that
 * changes the value reports it.
 */
#include "engine/widgets/slider.h"

#include "engine/input/raycast.h"

namespace kivo {

void Slider::Describe(Class<Slider>& c) {
  c.Base<Component>();
  c.Field("value", &Slider::Value, &Slider::SetValue);
  c.Field("fill", &Slider::fill_);
  c.Field("handle", &Slider::handle_);
  c.Field("minFillWidth", &Slider::minFillWidth_);
  c.Field("interactable", &Slider::interactable_);
  c.Field("onChange", &Slider::onChange_);
}

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  Show();
}

bool Slider::TakesPointer() const { return interactable_ && GroupsAllowInteraction(Owner()); }
bool Slider::TakesDrag(Vec2 direction) const { return TakesPointer() && std::abs(direction.x) > std::abs(direction.y); }

void Slider::OnDrag(const PointerEvent& event) {
  // The handle's anchors are fractions of its parent, so the finger is measured there too.
  Object& track = handle_ ? *handle_->Owner().Parent() : Owner();
  const Rect& rect = track.Rectangle().LocalRect();
  const float value = InverseLerp(rect.min.x, rect.max.x, ScreenToLocal(track, event.position).x);
  if (value == value_) return;
  // Stored before the callbacks, which therefore read the new value.
  SetValue(value);
  onChange_.Invoke(value);
  changed(value);
}

void Slider::Show() {
  if (fill_) {
    fill_->Owner().SetActive(value_ > 0);
    fill_->SetAnchors({0, 0}, {value_, 1});
    // The extra width shrinks as the value grows: a minimum of 20 adds 15 at 0.25 and nothing at
    // 1, where the fill ends at its parent's edge.
    fill_->SetOffsets({0, 0}, {minFillWidth_ * (1 - value_), 0});
  }
  if (handle_) handle_->SetAnchors({value_, handle_->AnchorMin().y}, {value_, handle_->AnchorMax().y});
}

}  // namespace kivo
