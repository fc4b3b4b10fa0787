// The kinds that show words or numbers.
#pragma once

#include "engine/motion/curve.h"
#include "ui/flying/flying_object.h"

namespace kivo {

class CanvasGroup;
class Text;

// A short notice that drifts and fades where it starts. It lasts as long as the longer of its curves.
class TextFlyingObject final : public FlyingObject<TextFlyingObjectData> {
 public:
  static void Describe(Class<TextFlyingObject>& c);

 private:
  Routine Fly(TextFlyingObjectData& data) override;
  Vec2 ShownSize() const;
  Vec2 KeptOnScreen(Vec2 position) const;
  Vec2 KeptBelowObstacles(Vec2 position) const;

  Ref<Text> text_;
  Ref<CanvasGroup> canvasGroup_;
  float movementScale_ = 1;  // canvas units upwards for each unit of the curve
  Curve movementCurve_;      // both over seconds
  Curve alphaCurve_;
};

// Marks what notices keep clear of, a flying one on its way up and the save notice where it stays: a popup's title
// and its close button, which stay readable and within reach while the popup is open and in front of the backdrop.
class FlyingTextObstacle final : public Component {
 public:
  struct Shown {
    Rect rect;            // its box, and wherever the texts in it are drawn beyond it
    bool button = false;  // a close button, which stays within reach under what takes no touches
  };

  // Where those shown on the canvas of `space` lie, in its own coordinates, but for those of popups under the
  // backdrop, which are out of reach.
  static std::vector<Shown> ShownIn(const Object& space);
};

// Marks the notice of a payment among the text templates.
class CurrencySpendTextFlyingObject final : public Component {};

// A number that goes straight to its target, which may move.
class ScoreFlyingObject final : public FlyingObject<ScoreFlyingObjectData> {
 public:
  static void Describe(Class<ScoreFlyingObject>& c);

 private:
  Routine Fly(ScoreFlyingObjectData& data) override;

  Ref<Text> text_;
  float speed_ = 800;
  Curve movementCurve_;  // both over the fraction of the flight
  Curve scaleCurve_;
};

// A banner that springs up letter by letter where it starts, and leaves the same way.
class NewAreaTextFlyingObject final : public FlyingObject<TextFlyingObjectData> {
 public:
  static void Describe(Class<NewAreaTextFlyingObject>& c);

 private:
  Routine Fly(TextFlyingObjectData& data) override;

  std::vector<Ref<Text>> textGroup_;
  Ref<CanvasGroup> canvasGroup_;
  Ref<Object> confetti_;
};

}  // namespace kivo
