/*
 * Feeds waiting popups to the popup layer one at a time. Push and the close event both lead to
 * EnqueueNext, which does nothing while currentPopupId_ is set.
 */
#include "ui/framework/ui_popup_queue_module.h"

#include "ui/framework/ui_control_module.h"

namespace kivo {

PopupQueue::PopupQueue()
    : closing_(UIPopupLayer::OnPopupClose().Connect([this](const PopupEventArgs& e) { OnPopupClosed(e.popupId); })) {}

void PopupQueue::Push(std::string popupId, PropertiesUpdate propertiesUpdate) {
  popups_.push_back({std::move(popupId), std::move(propertiesUpdate)});
  EnqueueNext();
}

void PopupQueue::OnPopupClosed(std::string_view popupId) {
  if (popupId != currentPopupId_) return;
  currentPopupId_.clear();
  EnqueueNext();
}

void PopupQueue::EnqueueNext() {
  while (currentPopupId_.empty() && !popups_.empty()) {
    // Taken out before Show, which may lead to another Push and so change the deque.
    const Data next = std::move(popups_.front());
    popups_.pop_front();
    UIPopupLayer& layer = UIManager::GetModule<UIControlModule>()->PopupLayer();
    if (IUIPopup* const popup = layer.Find(next.popupId)) {
      // Set before Show, so that a popup that closes during the call is still recognized by
      // OnPopupClosed.
      currentPopupId_ = next.popupId;
      layer.Show(*popup, next.propertiesUpdate);
    }
  }
}

}  // namespace kivo
