// The form in which servers and SDKs are told the time.
#pragma once

#include "core/date_time.h"

namespace kivo {

inline int64_t UnixMillisecondsNow() {
  return (DateTime::UtcNow() - DateTime::FromUnixSeconds(0)).ticks / (TimeSpan::kTicksPerSecond / 1000);
}

}  // namespace kivo
