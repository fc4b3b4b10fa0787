/*
 * Connects the tutorial to popups, to the game's start and to the end of flows. OnInit only waits
 * for initialization to complete, GameStarted then makes the connections, and OnDestroy undoes
 * both.
 */
#include "frame/services/game_services.h"
#include "frame/startup/init.h"
#include "meta/level/level_up_steps.h"
#include "screens/tutorial/tutorial_events.h"
#include "screens/tutorial/tutorial_service.h"
#include "shop/actions/actions.h"
#include "ui/framework/ui_popup_layer.h"

namespace kivo {
namespace {

template <class Data>
auto Relay(TutorialEvent<Data> event) {
  return [event](const PopupEventArgs& popup) {
    // The event is sent when the queue runs this action, not when the popup signal arrives. The
    // popup id is copied because the arguments are only a reference, which need not last until
    // then.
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
  // A lesson that a level-up brought may have been lost to another lesson, or to quitting the game.
  GameServices::Tutorial().FlowEnded.Connect(*this,
                                             [](const FlowEventArgs&) { LevelUpSteps::QueueMissedIntroductions(); });
  TutorialEvents::GameStarted.AddListener(
      *this, [](std::string_view, const TutorialEventData&) { LevelUpSteps::QueueMissedIntroductions(); });
}

void TutorialManager::OnDestroy() {
  Init::InitializationCompleted().Disconnect(*this);
  UIPopupLayer::OnPopupOpen().Disconnect(*this);
  UIPopupLayer::OnPopupClose().Disconnect(*this);
  TutorialEvents::GameStarted.RemoveListener(*this);
  // Looked up with a null test, unlike in GameStarted, since the service may be absent by now.
  if (auto* tutorial = GameServices::FindService<TutorialService>()) tutorial->FlowEnded.Disconnect(*this);
  AbstractService::OnDestroy();
}

}  // namespace kivo
