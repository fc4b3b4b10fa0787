// Durations as the texts that timers show. A duration that is not a number, or is absurdly long, throws.
#pragma once

#include <string>

namespace kivo::TimeHelper {

// "1d 2h": the `detailDepth` largest units that are not zero. Empty below one second.
std::string FormatTimeChars(double seconds, bool showDays, int detailDepth);

// "07", "01:07", "02:01:07" or "3:02:01:07". An overdue (negative) duration reads "00".
std::string FormatTime(double seconds);

// Whether a timer's text needs rebuilding after a step from one value to the other.
bool IsSecondChanged(double oldValue, double newValue);

}  // namespace kivo::TimeHelper
