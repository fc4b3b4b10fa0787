/*
 * Derives an object's local position and rectangle from its anchors, pivot, offset and size delta.
 * The setters store their value and call Refresh, which recomputes both and goes down through
 * child rectangles only if this rectangle changed. Object calls Refresh too, after a change of
 * parent.
 */
#include "engine/object/rect_transform.h"

namespace kivo {

void RectTransform::Describe(Class<RectTransform>& c) {
  c.Field("anchoredPosition", &RectTransform::anchoredPosition_, &RectTransform::Refresh);
  c.Field("sizeDelta", &RectTransform::sizeDelta_, &RectTransform::Refresh);
  c.Field("pivot", &RectTransform::pivot_, &RectTransform::Refresh);
}

void RectTransform::OnAttach() {
  Owner().rectangle_ = this;
  // Solves for the offset that leaves the object where it already stands.
  anchoredPosition_ = Vec2(Owner().position_) - AnchorRect().PointAt(pivot_);
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchors_ = {min, max};
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Refresh();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorRect().Size()); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  // With min 10, max -10 and pivot 0.5, the size delta is -20 and the position 10 - 10 = 0: a
  // margin of 10 on both sides.
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::Fill() {
  anchors_ = {{0, 0}, {1, 1}};
  SetOffsets({0, 0}, {0, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  // A determinant of zero, as from a zero scale, has no inverse for ToLocal to use.
  return Owner().LocalToWorld().Determinant() != 0 && rect_.Contains(Owner().ToLocal(point));
}

Rect RectTransform::AnchorRect() const {
  const Object* const parent = Owner().parent_;
  const Rect outer = parent && parent->rectangle_ ? parent->rectangle_->rect_ : Rect();
  return {outer.PointAt(anchors_.min), outer.PointAt(anchors_.max)};
}

void RectTransform::Refresh() {
  Object& object = Owner();
  const Rect anchored = AnchorRect();
  const Vec3 position(anchored.PointAt(pivot_) + anchoredPosition_, object.position_.z);
  // Written directly, because SetLocalPosition would add the difference to anchoredPosition_ a
  // second time.
  if (std::exchange(object.position_, position) != position) object.MarkMoved();

  size_ = anchored.Size() + sizeDelta_;
  // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  const Rect rect{-size_ * pivot_, size_ * (1.f - pivot_)};
  if (std::exchange(rect_, rect) == rect) return;
  // Children are refreshed before OnResized is called here, so that callback finds them laid out.
  // Their own callbacks may change the list, hence the index.
  for (size_t i = 0; i < object.children_.size(); ++i) {
    if (RectTransform* child = object.children_[i]->rectangle_) child->Refresh();
  }
  object.Notify("OnResized", &Component::OnResized);
  object.NotifyParent();
}

}  // namespace kivo
