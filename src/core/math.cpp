/*
 * Parses hexadecimal colours, and builds, inverts and bounds 2D transforms.
 */
#include "core/math.h"

#include <charconv>

namespace kivo {

std::optional<Color> Color::FromHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* const last = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so 12G456 is refused.
  if (std::from_chars(digits.data(), last, bits, 16).ptr != last) return std::nullopt;
  // FF000080 splits into FF0000 and an alpha of 128/255.
  return digits.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, (bits & 255) / 255.f);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Also catches subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Uses the inverted axes set just above.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A 2 by 2 square turned by 45 degrees gets sides of 1.41 + 1.41 = 2.83.
  return Rect::Around((*this)(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

}  // namespace kivo
