/*
 * Computes eased values by combining a base curve, which rises from about 0 to 1, with a shape
 * that runs it forwards, backwards or in two halves. Ease picks both from the number of the type
 * and passes a duration of 1.
 */
#include "engine/motion/easing.h"

namespace kivo::Easing {
namespace {

// The exponent must be at least 1, or the recursion does not end.
float Power(float x, int exponent) { return exponent == 1 ? x : Power(x, exponent - 1) * x; }

float Bounces(float y) {
  // A parabola with its lowest point at middle / 2.75. The factor is 2.75 squared, so the first
  // arc reaches 1 at y = 1 / 2.75, and the last reaches 1 at y = 1.
  const auto arc = [y](float middle, float floor) { return 7.5625f * Power(y - middle / 2.75f, 2) + floor; };
  if (y < 1 / 2.75f) return arc(0, 0);
  if (y < 2 / 2.75f) return arc(1.5f, 0.75f);
  return y < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

using Shape = float (*)(BaseCurve, float, float, float, float);

// Each half runs at double speed over half the change: with d = 1, t = 0.75 gives the second shape
// 0.5, starting from b + c / 2.
float Halves(Shape first, Shape second, BaseCurve curve, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  return t < d / 2 ? first(curve, 2 * t, b, c / 2, d) : second(curve, 2 * t - d, b + c / 2, c / 2, d);
}

}  // namespace

float Linear(float t, float d) { return t / d; }
float Quad(float t, float d) { return Power(t / d, 2); }
float Cubic(float t, float d) { return Power(t / d, 3); }
float Quart(float t, float d) { return Power(t / d, 4); }
float Quint(float t, float d) { return Power(t / d, 5); }
float Sine(float t, float d) { return 1 - std::cos(t / d * (kPi / 2)); }
float Expo(float t, float d) { return std::exp2(10 * (t / d - 1)); }
float Circ(float t, float d) { return 1 - std::sqrt(1 - Quad(t, d)); }
float Bounce(float t, float d) { return 1 - Bounces((d - t) / d); }

float Elastic(float t, float d) {
  const float period = 0.3f * d;
  return -Expo(t, d) * std::sin(((t / d - 1) * d - period / 4) * (2 * kPi) / period);
}

float Back(float t, float d) {
  constexpr float kOvershoot = 1.70158f;
  return Quad(t, d) * ((kOvershoot + 1) * (t / d) - kOvershoot);
}

float In(BaseCurve curve, float t, float b, float c, float d) {
  // The tests pin the ends, which a curve may miss: Expo gives 2^-10 at 0, and Circ has no real
  // root past d.
  return t >= d ? b + c : t <= 0 ? b : b + c * curve(t, d);
}
float Out(BaseCurve curve, float t, float b, float c, float d) {
  // The curve mirrored in time and value: Quad at a quarter gives 1 - 0.75^2 = 0.4375.
  return t >= d ? b + c : t <= 0 ? b : b + c - c * curve(d - t, d);
}
float InOut(BaseCurve curve, float t, float b, float c, float d) { return Halves(In, Out, curve, t, b, c, d); }
float OutIn(BaseCurve curve, float t, float b, float c, float d) { return Halves(Out, In, curve, t, b, c, d); }

float Ease(EaseType type, float from, float to, float t) {
  static constexpr BaseCurve kFamilies[] = {Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce};
  static constexpr Shape kShapes[] = {In, Out, InOut, OutIn};
  if (type == EaseType::Lerp) return In(Linear, t, from, to - from, 1);
  if (type < EaseType::Lerp || type > EaseType::BounceOutIn) return 0;
  // The tables must keep the order of the enum. BackOut is 34, so index 33 gives shape 1, Out, and
  // family 8, Back.
  const int index = static_cast<int>(type) - 1;
  return kShapes[index % 4](kFamilies[index / 4], t, from, to - from, 1);
}

// The qualified name is needed because Easing::Lerp, a function object for floats, would hide the
// function.
Vec2 Bezier(float t, Vec2 a, Vec2 b, Vec2 c) { return kivo::Lerp(kivo::Lerp(c, b, t), kivo::Lerp(b, a, t), t); }

}  // namespace kivo::Easing
