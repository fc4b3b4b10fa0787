// The rectangle of an interface object. Its anchors are fractions of the parent's rectangle; it is as large as the
// span of its anchors plus `sizeDelta`, and its pivot, the object's origin, lies `anchoredPosition` away from them.
// Every change reaches the descendants at once, so what is read is never stale.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class RectTransform final : public Component {
 public:
  static void Describe(Class<RectTransform>& c);

  Vec2 AnchorMin() const { return anchors_.min; }
  Vec2 AnchorMax() const { return anchors_.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);  // whatever the anchors are

  // From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  void Fill();  // covers the parent exactly

  const Rect& LocalRect() const { return rect_; }
  Rect WorldRect() const { return Owner().LocalToWorld().Bounds(rect_); }
  bool ContainsWorldPoint(Vec2 point) const;

  void OnAttach() override;

 private:
  friend class Object;

  Rect AnchorRect() const;
  void Refresh();

  Rect anchors_{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  Vec2 size_;
  Rect rect_;
};

}  // namespace kivo
