// Amounts as the short texts of the interface: "999", "1.3k", "2.5m", "1.0b", "4.2t".
#pragma once

#include <cstdint>
#include <string>

namespace kivo::NumberExtensions {

// Unlike std::clamp this accepts `min` above `max`, and `min` wins.
double Clamp(double val, double min, double max);

// With `percentage`, a value of at most 1 is written as "0.5%". The integer forms scale in single precision.
std::string FormatString(double val, bool percentage = false);
std::string FormatString(int val, bool percentage = false);
std::string FormatString(int64_t val, bool percentage = false);

// `val` with its digits grouped and exactly `decimals` decimals, halves away from zero: "12,345.7".
std::string Grouped(double val, int decimals = 0);

}  // namespace kivo::NumberExtensions
