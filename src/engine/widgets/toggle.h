// A button that is on or off, and shows one object for each.
#pragma once

#include "engine/widgets/button.h"

namespace kivo {

class Toggle final : public Button {
 public:
  static void Describe(Class<Toggle>& c);

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);  // tells nobody

  Signal<bool> changed;  // by a tap, after the authored `onChange`

 private:
  void OnClicked() override;
  void Show();

  bool isOn_ = false;
  Ref<Object> whenOn_;
  Ref<Object> whenOff_;
  ActionList onChange_;
};

}  // namespace kivo
