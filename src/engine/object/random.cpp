/*
 * Turns a single 64-bit state into integers, fractions, ranges and points; every draw goes through
 * Next, so the number of draws fixes what comes later.
 */
#include "engine/object/random.h"

#include "core/singleton.h"

namespace kivo {

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
uint64_t RandomGenerator::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

double RandomGenerator::Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
// Dividing 24 bits by the largest 24-bit number lets the result reach exactly 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }

int RandomGenerator::Range(int min, int max) {
  // Returns without a draw, so an empty range leaves the sequence where it was.
  if (max <= min) return min;
  // Widened first, since the span from INT_MIN to INT_MAX does not fit an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomGenerator& EngineRandom() { return Singleton<RandomGenerator>(); }

}  // namespace kivo
