/*
 * Steps that either finish inside Start, as the input and base panel ones do, or wait. The
 * callback and the timer are polled in Update, while the popup step listens for the signal that a
 * popup has closed.
 */
#include "shop/actions/actions.h"

#include "engine/object/time.h"
#include "screens/tutorial/input_blocker_ui_module.h"
#include "ui/framework/ui_base_panels.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {

void BlockInputAction::Start() {
  UIManager::GetModule<InputBlockerUIModule>()->SetInputBlocked(true);
  CompleteAction();
}

void UnblockInputAction::Start() {
  UIManager::GetModule<InputBlockerUIModule>()->SetInputBlocked(false);
  CompleteAction();
}

void CallbackAction::Update() {
  if (updateAction_()) CompleteAction();
}

void WaitForSecondsAction::Update() {
  // With 0.45 seconds and frames of 0.2, what is left goes 0.25, 0.05, -0.15, so the third Update
  // completes it. A wait of zero completes on the first Update, not in Start.
  if ((seconds_ -= Time::Delta()) <= 0) CompleteAction();
}

void ShowPopupAction::Start() {
  UIControlModule& control = *UIManager::GetModule<UIControlModule>();
  control.ShowPopup(popupId_,
                    propertiesUpdate_ ? EditProperties<UIPopupProperties>(propertiesUpdate_) : std::identity());
  // A popup that is unknown, or has closed itself at once, must not hold the queue.
  if (!control.PopupLayer().IsActive(popupId_)) return CompleteAction();
  closing_ = UIPopupLayer::OnPopupClose().Connect([this](const PopupEventArgs& closed) {
    // The signal may tell of another popup, so the id decides.
    if (closed.popupId == popupId_) CompleteAction();
  });
}

void SetBasePanelsAction::Start() {
  Resources::Load<UIBasePanels>(id_)->LoadBasePanels(show_);
  CompleteAction();
}

}  // namespace kivo
