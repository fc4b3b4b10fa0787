/*
 * Connects the popup layer to the panel layer, then hands each frame found below this object to
 * the layer of its kind and initializes it. Other kinds of UIBase are left alone.
 */
#include "ui/framework/ui_control_module.h"

#include "core/log.h"

namespace kivo {

void UIControlModule::Describe(Class<UIControlModule>& c) {
  c.Base<UIModule>();
  c.Field("panelLayer", &UIControlModule::panelLayer_);
  c.Field("popupLayer", &UIControlModule::popupLayer_);
  c.Action("HideAllPopups", &UIControlModule::HideAllPopups);
}

void UIControlModule::Initialize() {
  // A second call stops here, since registering the same frames again would fail on their ids.
  if (std::exchange(isInitialized_, true)) return Log::Warning("UIManager is already initialized.");
  PopupLayer().Initialize(PanelLayer());
  for (UIBase* frame : Owner().FindAllInChildren<UIBase>(Include::Inactive)) {
    Guarded("UIBase.Initialize", [&] { Adopt(*frame); });
  }
}

void UIControlModule::Adopt(UIBase& frame) {
  if (auto* const popup = dynamic_cast<IUIPopup*>(&frame)) {
    PopupLayer().Register(*popup);
  } else if (auto* const panel = dynamic_cast<IUIPanel*>(&frame)) {
    PanelLayer().Register(*panel);
  } else {
    return;
  }
  // Registration comes first: a duplicate id or class throws there, and such a frame is then never
  // initialized.
  frame.Initialize(*this);
}

}  // namespace kivo
