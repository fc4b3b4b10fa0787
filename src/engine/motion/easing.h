// Easing curves. Each gives exactly `from` for t <= 0 and exactly `to` for t >= 1.
#pragma once

#include "core/math.h"

namespace kivo {

// Data holds these by number: Lerp, then each family in its four shapes.
// clang-format off
enum class EaseType {
  Lerp,
  QuadIn, QuadOut, QuadInOut, QuadOutIn,
  CubicIn, CubicOut, CubicInOut, CubicOutIn,
  QuartIn, QuartOut, QuartInOut, QuartOutIn,
  QuintIn, QuintOut, QuintInOut, QuintOutIn,
  SineIn, SineOut, SineInOut, SineOutIn,
  ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
  CircIn, CircOut, CircInOut, CircOutIn,
  ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
  BackIn, BackOut, BackInOut, BackOutIn,
  BounceIn, BounceOut, BounceInOut, BounceOutIn,
};
// clang-format on

namespace Easing {

using kivo::EaseType;

float Ease(EaseType type, float from, float to, float t);  // 0 for a number that is no EaseType
inline float Ease(EaseType type, float t) { return Ease(type, 0, 1, t); }

// The quadratic curve that starts at `c`, is pulled towards `b` and ends at `a`.
Vec2 Bezier(float t, Vec2 a, Vec2 b, Vec2 c);

// Base curves over the time `t` of a duration `d`.
using BaseCurve = float (*)(float t, float d);
float Linear(float t, float d);
float Quad(float t, float d);
float Cubic(float t, float d);
float Quart(float t, float d);
float Quint(float t, float d);
float Sine(float t, float d);
float Expo(float t, float d);
float Circ(float t, float d);
float Elastic(float t, float d);
float Back(float t, float d);
float Bounce(float t, float d);

// The four shapes of a base curve, starting at `b` and changing by `c`.
float In(BaseCurve curve, float t, float b, float c, float d);
float Out(BaseCurve curve, float t, float b, float c, float d);
float InOut(BaseCurve curve, float t, float b, float c, float d);
float OutIn(BaseCurve curve, float t, float b, float c, float d);

// Each type as a function: Easing::BackOut(from, to, t).
struct Named {
  float operator()(float from, float to, float t) const { return Ease(type, from, to, t); }
  EaseType type;
};

inline constexpr Named Lerp{EaseType::Lerp};
inline constexpr Named QuadIn{EaseType::QuadIn}, QuadOut{EaseType::QuadOut}, QuadInOut{EaseType::QuadInOut},
    QuadOutIn{EaseType::QuadOutIn};
inline constexpr Named CubicIn{EaseType::CubicIn}, CubicOut{EaseType::CubicOut}, CubicInOut{EaseType::CubicInOut},
    CubicOutIn{EaseType::CubicOutIn};
inline constexpr Named QuartIn{EaseType::QuartIn}, QuartOut{EaseType::QuartOut}, QuartInOut{EaseType::QuartInOut},
    QuartOutIn{EaseType::QuartOutIn};
inline constexpr Named QuintIn{EaseType::QuintIn}, QuintOut{EaseType::QuintOut}, QuintInOut{EaseType::QuintInOut},
    QuintOutIn{EaseType::QuintOutIn};
inline constexpr Named SineIn{EaseType::SineIn}, SineOut{EaseType::SineOut}, SineInOut{EaseType::SineInOut},
    SineOutIn{EaseType::SineOutIn};
inline constexpr Named ExpoIn{EaseType::ExpoIn}, ExpoOut{EaseType::ExpoOut}, ExpoInOut{EaseType::ExpoInOut},
    ExpoOutIn{EaseType::ExpoOutIn};
inline constexpr Named CircIn{EaseType::CircIn}, CircOut{EaseType::CircOut}, CircInOut{EaseType::CircInOut},
    CircOutIn{EaseType::CircOutIn};
inline constexpr Named ElasticIn{EaseType::ElasticIn}, ElasticOut{EaseType::ElasticOut},
    ElasticInOut{EaseType::ElasticInOut}, ElasticOutIn{EaseType::ElasticOutIn};
inline constexpr Named BackIn{EaseType::BackIn}, BackOut{EaseType::BackOut}, BackInOut{EaseType::BackInOut},
    BackOutIn{EaseType::BackOutIn};
inline constexpr Named BounceIn{EaseType::BounceIn}, BounceOut{EaseType::BounceOut}, BounceInOut{EaseType::BounceInOut},
    BounceOutIn{EaseType::BounceOutIn};

}  // namespace Easing
}  // namespace kivo
