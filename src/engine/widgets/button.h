// Something to tap. It squashes while pressed and springs back, whatever else animates its scale.
// With the keyboard's focus, Enter clicks it and the up and down arrows pass the focus to the buttons beside it.
#pragma once

#include "core/signal.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/pointer.h"
#include "engine/object/references.h"

namespace kivo {

class Button : public Component, public IPointerHandler, public IFocusHandler {
 public:
  static void Describe(Class<Button>& c);

  // Also false inside an opacity group that is not interactable. Such a button still swallows its touches.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // As a tap would; nothing happens unless it is shown and interactable.
  void Click();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnKey(Key key) override;
  void OnDisable() override;

  Signal<> clicked;  // after the authored `onClick`

 protected:
  virtual void OnClicked() {}

 private:
  void SpringTo(float depth);
  Routine Spring();
  void ShowDepth(float depth);
  void SelectSibling(int step) const;

  ActionList onClick_;
  bool interactable_ = true;
  bool squash_ = true;
  bool silent_ = false;
  float depth_ = 0;  // of the press: 0 at rest, 1 held down
  float goalDepth_ = 0;
  RoutineHandle spring_;
};

// Singleton<ButtonEvents>().
struct ButtonEvents {
  // Any button that is not `silent` was tapped, and is about to act. The game sounds the tap.
  Signal<Button&> pressed;
};

}  // namespace kivo
