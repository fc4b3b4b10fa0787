// The time as the developer tools write it.
#pragma once

#include <fmt/core.h>

#include "core/date_time.h"

namespace kivo {

// The present UTC time as "12/26/2026 13:05:09".
inline std::string UtcTimestamp() {
  const CivilTime now = DateTime::UtcNow().Civil();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.month, now.day, now.year, now.hour, now.minute,
                     now.second);
}

}  // namespace kivo
