/*
 * Records where the object has been and draws a smooth ribbon through those places. OnLateUpdate
 * ages, drops and adds points; Paint rounds them off and AddToRibbon gives each result its width
 * and colour. Points are stored in the space that Paint later sets on the painter.
 */
#include "engine/draw/trail_renderer.h"

#include "engine/draw/canvas.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

constexpr float kStepPerWidth = 0.25f;  // shorter steps would make the ribbon's edges jitter
constexpr int kCurveSteps = 4;
constexpr float kHeadShare = 0.2f;  // of the length, over which the head swells to full width

}  // namespace

void TrailRenderer::Describe(Class<TrailRenderer>& c) {
  c.Base<Visual>();
  c.Field("time", &TrailRenderer::time_);
  c.Field("width", &TrailRenderer::width_);
  c.Field("endColor", &TrailRenderer::endColor_);
  c.Field("emitting", &TrailRenderer::emitting_);
}

void TrailRenderer::Clear() {
  points_.clear();
  lastPosition_.reset();
}

void TrailRenderer::OnLateUpdate() {
  for (Point& point : points_) point.age += Time::Delta();
  std::erase_if(points_, [&](const Point& point) { return point.age >= time_; });
  // Stands after the ageing, so a trail that no longer emits still runs out.
  if (!emitting_) return lastPosition_.reset();

  const Vec2 position = Canvas::SpaceOf(Owner()).Inverse()(Owner().LocalToWorld().origin);
  if (lastPosition_) {
    // At a width of 0.2 a step must exceed 0.05. lastPosition_ stays put until then, so slow
    // movement adds up.
    if (glm::distance(position, *lastPosition_) <= width_ * kStepPerWidth) return;
    // The ribbon begins where the object set off, one frame older than the point added next.
    if (points_.empty()) points_.push_back({*lastPosition_, Time::Delta()});
    points_.push_back({position});
  }
  lastPosition_ = position;
}

// The points are a frame apart, so each is rounded off by a curve between the middles of its two steps.
void TrailRenderer::Paint(Painter& painter) const {
  if (points_.size() < 2) return;
  const auto between = [](const Point& from, const Point& to, float t) {
    return Point{Lerp(from.position, to.position, t), Lerp(from.age, to.age, t)};
  };
  const int last = PointCount() - 1;
  ribbon_.clear();
  for (int i = 0; i <= last; ++i) {
    // At both ends the clamped index pairs a point with itself, so the ribbon reaches the first
    // and last points exactly.
    const Point from = between(points_[std::max(i - 1, 0)], points_[i], 0.5f);
    const Point to = between(points_[i], points_[std::min(i + 1, last)], 0.5f);
    // Later curves skip step 0, which would repeat the end of the one before.
    for (int step = i == 0 ? 0 : 1; step <= kCurveSteps; ++step) {
      const float t = static_cast<float>(step) / kCurveSteps;
      // A quadratic Bézier curve with the recorded point as its control point.
      const Point point = between(between(from, points_[i], t), between(points_[i], to, t), t);
      AddToRibbon(point, InverseLerp(points_.back().age, points_.front().age, point.age));
    }
  }
  painter.SetTransform(Canvas::SpaceOf(Owner()));
  painter.DrawRibbon(ribbon_);
}

void TrailRenderer::AddToRibbon(const Point& point, float fromHead) const {
  // The whole ribbon thins while the object rests: with a time of 0.25 and a newest point aged
  // 0.1, the factor is 0.6.
  const float freshness = 1 - InverseLerp(0, time_, points_.back().age);
  // The width is 0.5 at 0.05 from the head, full at 0.2, 0.5 again at 0.6 and zero at the tail.
  const float profile = fromHead < kHeadShare ? std::sqrt(fromHead / kHeadShare) : InverseLerp(1, kHeadShare, fromHead);
  ribbon_.push_back(
      {point.position, width_ * profile * freshness, Lerp(GetColor(), endColor_.value_or(GetColor()), fromHead)});
}

}  // namespace kivo
