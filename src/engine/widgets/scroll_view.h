// Content that is larger than its viewport (the content's parent) and is moved by finger or wheel.
// Disabled, it takes no input and stays where it is put. Content that is smaller lies where its pivot says.
#pragma once

#include <array>

#include "core/signal.h"
#include "engine/input/pointer.h"
#include "engine/object/rect_transform.h"
#include "engine/widgets/scroll_axis.h"

namespace kivo {

class ScrollView : public Component, public IDragHandler {
 public:
  static void Describe(Class<ScrollView>& c);

  RectTransform& Content() const { return *content_; }
  RectTransform& Viewport() const;
  // Whether the player can move it that way.
  void SetHorizontal(bool on) { scrolls_[0] = on; }
  void SetVertical(bool on) { scrolls_[1] = on; }
  void SetElastic(bool on) { elastic_ = on; }
  bool IsVertical() const { return scrolls_[1]; }

  // From (0, 0), showing the lower left of the content, to (1, 1); a little beyond while it is stretched.
  Vec2 NormalizedPosition() const;
  // These settle pending layouts first, and stop any motion.
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  void StopMovement();

  void OnTouch() override;
  bool TakesDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;
  void OnLateUpdate() override;
  void OnDisable() override;

  Signal<Vec2> valueChanged;  // the normalised position

 protected:
  // How far the view has moved from the top left of the content, rightwards and downwards.
  Vec2 Offset() const;
  void SetOffset(int axis, float offset);
  ScrollAxis::Limits LimitsOf(int axis) const;
  ScrollAxis& Axis(int axis) { return axes_[axis]; }
  virtual void OnScrolled() {}

 private:
  void JumpTo(int axis, float fraction);
  void Announce();

  Ref<RectTransform> content_;
  std::array<bool, 2> scrolls_{false, true};
  bool elastic_ = true;
  bool inertia_ = true;
  std::array<ScrollAxis, 2> axes_;
  std::optional<Vec2> dragStart_;  // in the viewport's space
  Vec2 announced_{0, 0};
};

}  // namespace kivo
