/*
 * Lays pages out edge to edge and brings the scroll to rest on one of them. SetUp sizes the
 * content and restores the current page; a drag's end picks the target from offset and speed, then
 * glides there.
 */
#include "engine/widgets/page_view.h"

namespace kivo {
namespace {

// A swipe ends on the page it would reach in this time, so a short flick turns one too.
constexpr float kLookAheadSeconds = 0.35f;

}  // namespace

PageView::PageView() {
  SetHorizontal(true);
  SetVertical(false);
}

void PageView::SetUp() {
  const Vec2 size = Viewport().Size();
  const int count = static_cast<int>(Pages().size());
  Content().SetSize({OffsetOf(count), size.y});
  for (int i = 0; i < count; ++i) {
    RectTransform& page = Pages()[i]->Rectangle();
    page.SetAnchors({0, 0}, {0, 1});
    page.SetOffsets({OffsetOf(i), 0}, {OffsetOf(i + 1), 0});
  }
  page_ = Clamped(page_);
  // Stopped first, or a glide under way would carry on towards its old goal.
  StopMovement();
  SetOffset(0, OffsetOf(page_));
}

void PageView::ChangePage(int page) {
  page_ = Clamped(page);
  if (IsActiveAndEnabled()) {
    Axis(0).GlideTo(OffsetOf(page_));
  } else {
    SetHorizontalNormalizedPosition(InverseLerp(0, LimitsOf(0).range, OffsetOf(page_)));
  }
  pageChanged(page_);
}

void PageView::OnEndDrag(const PointerEvent& event) {
  const float heading = Offset().x + Axis(0).Velocity() * kLookAheadSeconds;
  // At most one page per swipe: on page 0 of width 400, offset 100 and speed 600 head for 310,
  // which rounds to page 1.
  const int page = Clamped(std::clamp(RoundToInt(heading / OffsetOf(1)), page_ - 1, page_ + 1));
  ScrollView::OnEndDrag(event);
  if (page == page_) {
    Axis(0).GlideTo(OffsetOf(page_));
  } else {
    ChangePage(page);
  }
}

// Without pages the upper bound is -1, and the outer max still returns 0.
int PageView::Clamped(int page) const { return std::max(std::min(page, static_cast<int>(Pages().size()) - 1), 0); }

}  // namespace kivo
