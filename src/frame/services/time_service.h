// The game clock.
#pragma once

#include "core/date_time.h"
#include "engine/object/time.h"
#include "frame/services/service.h"

namespace kivo {

class ITimeService {
 public:
  virtual ~ITimeService() = default;
  virtual DateTime Now() const = 0;     // in UTC
  virtual float DeltaTime() const = 0;  // this frame's seconds of game time
};

class TimeService final : public AbstractService, public ITimeService {
 public:
  DateTime Now() const override { return DateTime::UtcNow(); }
  float DeltaTime() const override { return Time::Delta(); }
};

}  // namespace kivo
