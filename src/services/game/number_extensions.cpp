#include "services/game/number_extensions.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

namespace kivo::NumberExtensions {
namespace {

struct Scale {
  float divisor;
  float below;
  char suffix;
};

// Single-precision bounds, also for doubles: the last two are a little short of 10^12 and 10^15.
constexpr std::array<Scale, 4> kScales{{{1e3f, 1e6f, 'k'}, {1e6f, 1e9f, 'm'}, {1e9f, 1e12f, 'b'}, {1e12f, 1e15f, 't'}}};

template <class Real>
std::optional<std::string> WithSuffix(Real val) {
  for (const auto& [divisor, below, suffix] : kScales) {
    if (!(val < below)) continue;
    // Round once, from the tenths: 1150 / 1000 is a hair below 1.15 in binary, yet must read "1.2k".
    const Real tenths = val / (static_cast<Real>(divisor) / 10);
    return Grouped(std::round(tenths) / 10.0, 1) + suffix;
  }
  return std::nullopt;
}

std::string Percent(double fraction) { return Grouped(fraction * 100, 1) + '%'; }

}  // namespace

double Clamp(double val, double min, double max) {
  if (val < min) return min;
  return val > max ? max : val;
}

std::string Grouped(double val, int decimals) {
  if (!std::isfinite(val)) return fmt::format("{}", val);
  const double unit = std::pow(10.0, decimals);
  // Beyond 2^53 a double holds no fractions to round, and scaling it up could overflow to infinity.
  const double rounded = std::abs(val) < 0x1p53 ? std::round(val * unit) / unit : val;
  std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
  for (size_t end = decimals > 0 ? text.find('.') : text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
  return rounded < 0 ? '-' + text : text;
}

std::string FormatString(double val, bool percentage) {
  if (percentage && val <= 1) return Percent(val / 100);
  if (val < 1000) return Grouped(val);
  return WithSuffix(val).value_or(fmt::format("{}", val));
}

std::string FormatString(int val, bool percentage) { return FormatString(int64_t{val}, percentage); }

std::string FormatString(int64_t val, bool percentage) {
  if (percentage && val <= 1) {
    const int64_t wholes = val / 100;
    return Percent(static_cast<double>(wholes));
  }
  if (val < 1000) return Grouped(static_cast<double>(val));
  return WithSuffix(static_cast<float>(val)).value_or(std::to_string(val));
}

}  // namespace kivo::NumberExtensions
