/*
 * Shows and hides the surface behind a popup, and passes a click on it to a callback that one
 * click uses up. The dark variant keeps its object active while it fades out and switches it off
 * at the end.
 */
#include "ui/framework/ui_popup_background.h"

#include "engine/draw/canvas_group.h"
#include "engine/object/time.h"
#include "engine/widgets/button.h"

namespace kivo {

void UIPopupBackground::Describe(Class<UIPopupBackground>& c) { c.Field("button", &UIPopupBackground::button_); }
void UIPopupBackground::OnAwake() { button_->clicked.Connect(this, &UIPopupBackground::OnClicked); }

void UIPopupBackground::Show(std::function<void()> onBackgroundClicked) {
  onBackgroundClicked_ = std::move(onBackgroundClicked);
  Owner().SetActive(true);
}

void UIPopupBackground::Hide() {
  onBackgroundClicked_ = {};
  Owner().SetActive(false);
}

void UIPopupBackground::OnClicked() {
  // The callback is taken out before it is called, because it may close a popup and so lead back
  // into Show or Hide, which write this same member.
  if (const auto callback = std::exchange(onBackgroundClicked_, {})) callback();
}

void UIDarkPopupBackground::Describe(Class<UIDarkPopupBackground>& c) {
  c.Base<UIPopupBackground>();
  c.Field("fadeSpeed", &UIDarkPopupBackground::fadeSpeed_);
}

void UIDarkPopupBackground::Show(std::function<void()> onBackgroundClicked) {
  UIPopupBackground::Show(std::move(onBackgroundClicked));
  StartFade(1);
}

void UIDarkPopupBackground::Hide() {
  // The base Hide is not called, as it would switch the object off before the fade could be seen.
  // Clicks lose their effect at once.
  onBackgroundClicked_ = {};
  StartFade(0);
}

void UIDarkPopupBackground::StartFade(float toAlpha) {
  // Two fades at once would pull the alpha both ways, and an old fade out could switch off a
  // background that has just been shown again.
  fade_.Stop();
  fade_ = StartRoutine(Fade(toAlpha));
}

Routine UIDarkPopupBackground::Fade(float toAlpha) {
  CanvasGroup& group = Owner().Get<CanvasGroup>();
  while (group.Alpha() != toAlpha) {
    co_await NextFrame();
    // At a fadeSpeed_ of 5 a full fade takes 0.2 seconds, and one that starts halfway takes 0.1.
    // The loop ends because MoveTowards stops exactly on the target.
    group.SetAlpha(MoveTowards(group.Alpha(), toAlpha, fadeSpeed_ * Time::RealDelta()));
  }
  if (toAlpha == 0) Owner().SetActive(false);
}

}  // namespace kivo
