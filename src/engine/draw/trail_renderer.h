// A tapering ribbon along the way its object has come in the last moments. Lengths are world units, or canvas units on
// a canvas. Disabling it forgets the way, so switching it off and on around a jump draws no streak.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"

namespace kivo {

class TrailRenderer final : public Visual {
 public:
  static void Describe(Class<TrailRenderer>& c);

  // Falls to 0 once the object has rested for the trail's time.
  int PointCount() const { return static_cast<int>(points_.size()); }
  void Clear();
  void SetEmitting(bool emitting) { emitting_ = emitting; }

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }
  void Paint(Painter& painter) const override;

 private:
  struct Point {
    Vec2 position;
    float age = 0;
  };

  void AddToRibbon(const Point& point, float fromHead) const;

  float time_ = 0.25f;
  float width_ = 0.2f;
  std::optional<Color> endColor_;  // towards the tail
  bool emitting_ = true;

  std::vector<Point> points_;  // oldest first
  std::optional<Vec2> lastPosition_;
  mutable std::vector<RibbonPoint> ribbon_;  // kept for its memory
};

}  // namespace kivo
