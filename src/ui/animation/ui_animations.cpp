/*
 * Runs four small effects: a text popped character by character, a scale pulse, an alpha fade and
 * a plain resize. The text builds one tween per character into a sequence that ends with the
 * completion. The pulse and the fade are routines that advance once a frame, each held by a handle
 * so that a new start can deal with the one still running.
 */
#include "ui/animation/ui_animations.h"

#include "engine/draw/canvas_group.h"
#include "engine/object/time.h"
#include "engine/text/text.h"

namespace kivo {
namespace {

constexpr float kOvershoot = 5;

}  // namespace

void AnimatedText::Describe(Class<AnimatedText>& c) {
  c.Field("target", &AnimatedText::target_);
  c.Action("Appear", [](AnimatedText& text) { text.Appear(); });
  c.Action("Disappear", [](AnimatedText& text) { text.Disappear(); });
}

void AnimatedText::Appear(std::function<void()> onComplete) {
  // The ease-in is mirrored, so the overshoot comes at the end, as a character lands; Disappear
  // uses it unmirrored and swells first.
  Pop(1, 0.6f, 0.25f, [backIn = Tweens::BackIn(kOvershoot)](float t) { return 1 - backIn(1 - t); });
  sequence_.Append(Tweens::After(*this, 0.5f, std::move(onComplete)));
}

void AnimatedText::Disappear(std::function<void()> onComplete) {
  Pop(0, 1, 0.15f, Tweens::BackIn(kOvershoot));
  sequence_.Append(Tweens::After(*this, 0, std::move(onComplete)));
}

// One more than there are characters, which only makes the whole a little longer.
void AnimatedText::Pop(float toScale, float spread, float duration, const std::function<float(float)>& ease) {
  sequence_.Kill();
  Text& text = *target_;
  for (int i = 0, count = text.CharacterCount() + 1; i < count; ++i) {
    // Set at once, because a character whose tween starts later would otherwise show its old scale
    // until then.
    text.Pose(i).scale = 1 - toScale;
    const Tween pop =
        Tweens::Number(text, 1 - toScale, toScale, duration, [&text, i](float scale) { text.Pose(i).scale = scale; });
    // Four characters give a count of 5, so with a spread of 0.6 the starts are 0, 0.12, 0.24,
    // 0.36 and 0.48 seconds.
    sequence_.Insert(spread * static_cast<float>(i) / static_cast<float>(count), pop.Ease(ease));
  }
}

void ScaleAnimation::Describe(Class<ScaleAnimation>& c) {
  c.Field("target", &ScaleAnimation::target_);
  c.Field("xCurve", &ScaleAnimation::xCurve_);
  c.Field("yCurve", &ScaleAnimation::yCurve_);
  c.Field("loop", &ScaleAnimation::loop_);
  c.Field("cancelOnReplay", &ScaleAnimation::cancelOnReplay_);
  c.Action("Play", &ScaleAnimation::Play);
  c.Action("Stop", &ScaleAnimation::Stop);
}

void ScaleAnimation::Play() {
  if (pulse_.IsRunning() && !cancelOnReplay_) return;
  pulse_.Stop();
  pulse_ = StartRoutine(Pulse());
}

void ScaleAnimation::Stop() {
  pulse_.Stop();
  Target().SetLocalScale(1);
}

Routine ScaleAnimation::Pulse() {
  const float duration = std::max(xCurve_.Duration(), yCurve_.Duration());
  // The check on the duration matters: with empty curves a loop would never reach the wait and
  // would hang.
  do {
    for (float t = 0; t < duration; t += Time::Delta()) {
      Target().SetLocalScale(Vec2(xCurve_.Evaluate(t), yCurve_.Evaluate(t)));
      co_await NextFrame();
    }
    Target().SetLocalScale(1);
  } while (loop_ && duration > 0);
}

void FadeAnimation::Describe(Class<FadeAnimation>& c) {
  c.Field("canvasGroup", &FadeAnimation::canvasGroup_);
  c.Field("fadeInDuration", &FadeAnimation::fadeInDuration_);
  c.Field("fadeOutDuration", &FadeAnimation::fadeOutDuration_);
  c.Field("disableOnFadeOut", &FadeAnimation::disableOnFadeOut_);
  c.Action("FadeIn", &FadeAnimation::FadeIn);
  c.Action("FadeOut", &FadeAnimation::FadeOut);
}

void FadeAnimation::FadeTo(float end, float fullDuration) {
  // Must be read before the stop below. An idle fade starts from the opposite end; one turned
  // round at alpha 0.3 towards 1, with a full duration of 2 seconds, takes 2 * 0.7 = 1.4.
  const float start = fade_.IsRunning() ? canvasGroup_->Alpha() : 1 - end;
  fade_.Stop();
  // An earlier fade-out may have switched the object off.
  canvasGroup_->Owner().SetActive(true);
  fade_ = StartRoutine(Fade(start, end, fullDuration * std::abs(end - start)));
}

Routine FadeAnimation::Fade(float start, float end, float duration) {
  // A duration of zero skips the loop, and so the division, and the end value is set at once.
  for (float t = 0; t < duration; t += Time::Delta()) {
    canvasGroup_->SetAlpha(Lerp(start, end, t / duration));
    co_await NextFrame();
  }
  canvasGroup_->SetAlpha(end);
  if (end == 0 && disableOnFadeOut_) canvasGroup_->Owner().SetActive(false);
}

void ResizeRect::Describe(Class<ResizeRect>& c) {
  c.Action("ResizeX", &ResizeRect::ResizeX);
  c.Action("ResizeY", &ResizeRect::ResizeY);
}

// Each resize reads the other axis back and writes it unchanged.
void ResizeRect::ResizeX(float newSize) {
  Owner().Rectangle().SetSizeDelta({newSize, Owner().Rectangle().SizeDelta().y});
}
void ResizeRect::ResizeY(float newSize) {
  Owner().Rectangle().SetSizeDelta({Owner().Rectangle().SizeDelta().x, newSize});
}

}  // namespace kivo
