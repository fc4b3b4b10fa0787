// A rectangle given by its four edges, usable as a hash key.
#pragma once

#include "core/math.h"

namespace kivo {

struct KivoRect {
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

  KivoRect() = default;
  KivoRect(float xMin, float xMax, float yMin, float yMax) : xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax) {}
  KivoRect(Vec2 min, Vec2 max) : KivoRect(min.x, max.x, min.y, max.y) {}

  Vec2 min() const { return {xMin, yMin}; }
  Vec2 max() const { return {xMax, yMax}; }
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  Vec2 size() const { return {width(), height()}; }
  Vec2 offset() const { return (min() + max()) * 0.5f; }  // the centre

  bool operator==(const KivoRect&) const = default;
  int32_t GetHashCode() const;
};

}  // namespace kivo
