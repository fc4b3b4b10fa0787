#include "frame/util/kivo_rect.h"

#include <bit>

namespace kivo {
namespace {

// Values that are equal hash alike, so both zeros do; and so does every NaN.
uint32_t Hash(float value) {
  if (std::isnan(value)) return 0x7F800000;
  return value == 0 ? 0 : std::bit_cast<uint32_t>(value);
}

}  // namespace

int32_t KivoRect::GetHashCode() const {
  uint32_t hash = Hash(xMin) ^ 0xAD605353;
  for (const float edge : {xMax, yMin, yMax}) hash = hash * 7302013 ^ Hash(edge);
  return static_cast<int32_t>(hash);
}

}  // namespace kivo
