// Small animations that templates attach to an element and start by an action.
#pragma once

#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "engine/object/references.h"

namespace kivo {

class CanvasGroup;
class Text;

// Pops a text in or out, character by character. Starting again drops the earlier completion.
class AnimatedText final : public Component {
 public:
  static void Describe(Class<AnimatedText>& c);
  void Appear(std::function<void()> onComplete = {});
  void Disappear(std::function<void()> onComplete = {});

 private:
  void Pop(float toScale, float spread, float duration, const std::function<float(float)>& ease);

  Ref<Text> target_;
  TweenSequence sequence_;
};

// A pulse of the target's scale, by a curve for each axis.
class ScaleAnimation final : public Component {
 public:
  static void Describe(Class<ScaleAnimation>& c);
  void Play();
  void Stop();
  void OnDisable() override { Stop(); }

 private:
  Object& Target() const { return target_ ? *target_ : Owner(); }
  Routine Pulse();

  Ref<Object> target_;
  Curve xCurve_, yCurve_;
  bool loop_ = false;
  bool cancelOnReplay_ = true;
  RoutineHandle pulse_;
};

// A fade that is turned round goes back from where it is, at the same pace.
class FadeAnimation final : public Component {
 public:
  static void Describe(Class<FadeAnimation>& c);
  void FadeIn() { FadeTo(1, fadeInDuration_); }
  void FadeOut() { FadeTo(0, fadeOutDuration_); }

 private:
  void FadeTo(float end, float fullDuration);
  Routine Fade(float start, float end, float duration);

  Ref<CanvasGroup> canvasGroup_;
  float fadeInDuration_ = 0;
  float fadeOutDuration_ = 0;
  bool disableOnFadeOut_ = false;
  RoutineHandle fade_;
};

class ResizeRect final : public Component {
 public:
  static void Describe(Class<ResizeRect>& c);
  void ResizeX(float newSize);
  void ResizeY(float newSize);
};

}  // namespace kivo
