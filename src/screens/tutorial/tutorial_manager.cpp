#include "frame/startup/init.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "shop/actions/actions.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

template <class Data>
auto Relay(TutorialEvent<Data> event) {
  return [event](const PopupEventArgs& popup) {
    ChapterQueue().Push<CallbackAction>([event, id = popup.popupId] {
      event.SendEvent({id});
      return true;
    });
  };
}

}  // namespace

void TutorialManager::OnInit() {
  Init::InitializationCompleted().Connect(this, &TutorialManager::GameStarted);
  AbstractService::OnInit();
}

void TutorialManager::GameStarted() {
  UIPopupLayer::OnPopupOpen().Connect(*this, Relay(TutorialEvents::PopupOpened));
  UIPopupLayer::OnPopupClose().Connect(*this, Relay(TutorialEvents::PopupClosed));
}

void TutorialManager::OnDestroy() {
  Init::InitializationCompleted().Disconnect(*this);
  UIPopupLayer::OnPopupOpen().Disconnect(*this);
  UIPopupLayer::OnPopupClose().Disconnect(*this);
  AbstractService::OnDestroy();
}

}  // namespace kivo
