/*
 * Closes a popup by its own id through the control module, so that the popup layer can update its
 * stack.
 */
#include "ui/framework/ui_popup.h"

#include "ui/framework/ui_control_module.h"

namespace kivo {

void IUIPopup::Describe(Class<IUIPopup>& c) {
  c.Base<UIBase>();
  c.Action("Close", &IUIPopup::Close);
}

void IUIPopup::Close() { Manager().HidePopup(ID()); }

}  // namespace kivo
