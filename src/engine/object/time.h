// The frame clock. Game time is real time multiplied by the scale. For the date, see DateTime::UtcNow.
#pragma once

#include <cstdint>

#include "core/singleton.h"

namespace kivo {

struct FrameClock {
  // Elapsed time is summed from scaled steps, so a new scale counts from the next Advance on and
  // leaves past time as it was.
  void Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realElapsed += realDelta;
    elapsed += delta;
  }

  int64_t frame = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  // Past 131072 seconds a float moves in steps of 1/64 second, about a whole frame at 60 a second.
  double elapsed = 0;
  double realElapsed = 0;
  int targetFrameRate = 60;
};

namespace Time {

inline constexpr float kFixedDelta = 0.02f;

inline int64_t FrameCount() { return Singleton<FrameClock>().frame; }
inline float Delta() { return Singleton<FrameClock>().delta; }
inline float RealDelta() { return Singleton<FrameClock>().realDelta; }
inline double Elapsed() { return Singleton<FrameClock>().elapsed; }
inline double RealElapsed() { return Singleton<FrameClock>().realElapsed; }
inline float Scale() { return Singleton<FrameClock>().scale; }
// Holds the scale between 0 and 100: -1 gives 0 and 250 gives 100. NaN fails the first test and
// gives 0 too.
inline void SetScale(float scale) { Singleton<FrameClock>().scale = scale > 0 ? (scale < 100 ? scale : 100) : 0; }
inline void SetTargetFrameRate(int rate) { Singleton<FrameClock>().targetFrameRate = rate; }

}  // namespace Time
}  // namespace kivo
