/*
 * Forwards a frame's show or hide to the current UIControlModule, choosing between the popup and
 * the panel call by kind. The module is looked up on each call, so nothing is held in between.
 */
#include "ui/framework/ui_shortcut.h"

#include "ui/framework/ui_control_module.h"

namespace kivo::detail {

void ShowFrame(UIFrameKind kind, std::string_view id, const PropertiesUpdate& update) {
  const Ref<UIControlModule> control = UIManager::GetModule<UIControlModule>();
  kind == UIFrameKind::Popup ? control->ShowPopup(id, update) : control->ShowPanel(id, update);
}

void HideFrame(UIFrameKind kind, std::string_view id) {
  const Ref<UIControlModule> control = UIManager::GetModule<UIControlModule>();
  kind == UIFrameKind::Popup ? control->HidePopup(id) : control->HidePanel(id);
}

}  // namespace kivo::detail
