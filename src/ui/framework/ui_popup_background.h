// The surface behind the topmost popup. It swallows touches, and a tap on it may close that popup.
#pragma once

#include <functional>

#include "engine/object/references.h"

namespace kivo {

class Button;

class UIPopupBackground : public Component {
 public:
  static void Describe(Class<UIPopupBackground>& c);

  // The callback serves one tap, so that a double tap closes only one popup.
  virtual void Show(std::function<void()> onBackgroundClicked);
  virtual void Hide();

  void OnAwake() override;

 protected:
  std::function<void()> onBackgroundClicked_;

 private:
  void OnClicked();

  Ref<Button> button_;
};

// Fades its CanvasGroup in and out, on real time.
class UIDarkPopupBackground final : public UIPopupBackground {
 public:
  static void Describe(Class<UIDarkPopupBackground>& c);

  void Show(std::function<void()> onBackgroundClicked) override;
  void Hide() override;

 private:
  void StartFade(float toAlpha);
  Routine Fade(float toAlpha);

  float fadeSpeed_ = 5;
  RoutineHandle fade_;
};

}  // namespace kivo
