/*
 * Scrolls by measuring: the offset is worked out from the content and viewport rectangles whenever
 * it is needed, and written back as a change of the content's anchored position. Drags, wheel
 * notches and jumps act through one ScrollAxis for each direction, with index 0 for x and 1 for y.
 * OnDrag places the content while a finger holds it, and OnLateUpdate steps the axes otherwise.
 * Announce compares the offset with the last one it reported, so several moves in a frame can end
 * in one signal.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/input/raycast.h"
#include "engine/object/references.h"
#include "engine/object/time.h"
#include "engine/widgets/layout.h"

namespace kivo {
namespace {

constexpr float kWheelStep = 170;
constexpr Vec2 kContentPerOffset{-1, 1};  // the content moves left and up as the offset grows

}  // namespace

void ScrollView::Describe(Class<ScrollView>& c) {
  c.Base<Component>();
  c.Field("content", &ScrollView::content_);
  c.Field(
      "horizontal", [](ScrollView& view) { return view.scrolls_[0]; }, &ScrollView::SetHorizontal);
  c.Field("vertical", &ScrollView::IsVertical, &ScrollView::SetVertical);
  c.Field("elastic", &ScrollView::elastic_);
  c.Field("inertia", &ScrollView::inertia_);
}

RectTransform& ScrollView::Viewport() const { return content_->Owner().Parent()->Rectangle(); }

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 fraction = Offset();
  for (const int axis : {0, 1}) {
    const float range = LimitsOf(axis).range;
    // Content that fits has no range and reads as 0 here, which avoids a division by zero.
    fraction[axis] = range > 0 ? fraction[axis] / range : 0;
  }
  // The vertical offset grows downwards but the fraction upwards: offset 225 of range 900 gives 1
  // - 0.25 = 0.75.
  return {fraction.x, 1 - fraction.y};
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { JumpTo(0, x); }
void ScrollView::SetVerticalNormalizedPosition(float y) { JumpTo(1, 1 - y); }

void ScrollView::StopMovement() {
  for (ScrollAxis& axis : axes_) axis.Stop();
}

void ScrollView::OnTouch() {
  for (ScrollAxis& axis : axes_) {
    // A touch halts coasting, while a glide towards a goal carries on.
    if (!axis.Goal()) axis.Stop();
  }
}

// The comparison picks the index: (3, -5) asks the vertical flag, and so does a tie.
bool ScrollView::TakesDrag(Vec2 direction) const { return scrolls_[std::abs(direction.y) >= std::abs(direction.x)]; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Measured from the press, so the travel made before the drag was recognised counts too.
  dragStart_ = ScreenToLocal(Viewport().Owner(), event.pressPosition);
  for (const int axis : {0, 1}) axes_[axis].Grab(Offset()[axis], LimitsOf(axis));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // OnDisable clears the start, so the rest of an interrupted drag does nothing.
  if (!dragStart_) return;
  // Factors of 1 and -1 are their own inverse, so the same product turns content movement into
  // offset: 30 to the left gives +30.
  const Vec2 travel = (ScreenToLocal(Viewport().Owner(), event.position) - *dragStart_) * kContentPerOffset;
  for (const int axis : {0, 1}) {
    if (scrolls_[axis]) SetOffset(axis, axes_[axis].Dragged(travel[axis], LimitsOf(axis)));
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragStart_.reset();
  if (!inertia_) StopMovement();
}

bool ScrollView::OnWheel(float notches) {
  const int axis = scrolls_[1] ? 1 : 0;
  if (!scrolls_[axis] || dragStart_) return false;
  // Counting from a running glide's goal lets quick notches add up: two notches of -1 from offset
  // 0 aim at 340, if the range allows.
  const float from = axes_[axis].Goal().value_or(Offset()[axis]);
  axes_[axis].GlideTo(std::clamp(from - notches * kWheelStep, 0.f, LimitsOf(axis).range));
  return true;
}

void ScrollView::OnLateUpdate() {
  // The limits must be those of this frame's content, or a list that is being refilled would lose its place.
  Layout::RebuildPending();
  for (const int axis : {0, 1}) {
    // An axis closed to the player is still stepped while it has a goal.
    if (!scrolls_[axis] && !axes_[axis].Goal()) continue;
    if (dragStart_) {
      axes_[axis].Track(Offset()[axis], Time::RealDelta());
    } else {
      SetOffset(axis, axes_[axis].Step(Offset()[axis], Time::RealDelta(), LimitsOf(axis)));
    }
  }
  Announce();
}

void ScrollView::OnDisable() {
  dragStart_.reset();
  StopMovement();
}

Vec2 ScrollView::Offset() const {
  const Rect& view = Viewport().LocalRect();
  const Vec2 position = content_->Owner().LocalPosition();
  const Rect content{position + content_->LocalRect().min, position + content_->LocalRect().max};
  const Vec2 slack = glm::max(view.Size() - content.Size(), Vec2(0));
  const Vec2 pivot = content_->Pivot();
  // The slack term makes the offset 0 for small content at rest. A view from 0 to 100 with content
  // 60 wide and pivot 0.5 has its content at 20: 0 - 20 + 40 * 0.5 = 0.
  return {view.min.x - content.min.x + slack.x * pivot.x, content.max.y - view.max.y + slack.y * (1 - pivot.y)};
}

void ScrollView::SetOffset(int axis, float offset) {
  Vec2 position = content_->AnchoredPosition();
  // Applies only the difference, so the anchored position may count from any origin.
  position[axis] += (offset - Offset()[axis]) * kContentPerOffset[axis];
  if (position != content_->AnchoredPosition()) content_->SetAnchoredPosition(position);
}

ScrollAxis::Limits ScrollView::LimitsOf(int axis) const {
  const float viewSize = Viewport().Size()[axis];
  return {std::max(content_->Size()[axis] - viewSize, 0.f), viewSize, elastic_};
}

void ScrollView::JumpTo(int axis, float fraction) {
  // Layouts come first because the fraction is scaled by the range they produce.
  Layout::RebuildPending();
  axes_[axis].Stop();
  SetOffset(axis, Clamp01(fraction) * LimitsOf(axis).range);
  Announce();
}

void ScrollView::Announce() {
  const Vec2 offset = Offset();
  // The new offset is stored before anyone is told, so a listener that scrolls again is compared
  // with the current one.
  if (std::exchange(announced_, offset) == offset) return;
  OnScrolled();
  valueChanged(NormalizedPosition());
}

}  // namespace kivo
