/*
 * Flips a stored state on a click and swaps the two shown objects to match. The report comes last,
 * so listeners find both already changed.
 */
#include "engine/widgets/toggle.h"

namespace kivo {

void Toggle::Describe(Class<Toggle>& c) {
  c.Base<Button>();
  c.Field("isOn", &Toggle::isOn_, &Toggle::Show);
  c.Field("whenOn", &Toggle::whenOn_, &Toggle::Show);
  c.Field("whenOff", &Toggle::whenOff_, &Toggle::Show);
  c.Field("onChange", &Toggle::onChange_);
  c.Action("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::OnClicked() {
  const bool on = !isOn_;
  SetOn(on);
  onChange_.Invoke(on);
  changed(on);
}

void Toggle::Show() {
  // Either object may be left unset.
  if (whenOn_) whenOn_->SetActive(isOn_);
  if (whenOff_) whenOff_->SetActive(!isOn_);
}

}  // namespace kivo
