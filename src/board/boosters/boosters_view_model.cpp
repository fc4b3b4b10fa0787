/*
 * Sums up the boosters for the button that opens their panel, and opens and closes that panel. The
 * base class calls UpdateAll at the start and when the level or world changes; it renews the lock
 * and then has CheckBoosters count again. Nothing is carried over between counts. A second, much
 * smaller view model only shows a fixed text when clicked.
 */
#include "board/boosters/boosters_view_model.h"

#include "engine/object/object.h"
#include "frame/services/game_services.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {

void BoostersViewModel::Describe(Class<BoostersViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("boosterPanel", &BoostersViewModel::boosterPanel_);
  c.Property("HasReadyBooster", &BoostersViewModel::HasReadyBooster);
  c.Property("ReadyBoosterCount", &BoostersViewModel::readyBoosterCount_);
  c.Property("IsLocked", &BoostersViewModel::isLocked_);
  c.Property("UnlockLevel", &BoostersViewModel::unlockLevel_);
  c.Property("HasActiveBoosters", &BoostersViewModel::hasActiveBoosters_);
  c.Action("OpenBoosterInfoPopup", &BoostersViewModel::OpenBoosterInfoPopup);
  c.Action("OpenBoosterPanel", &BoostersViewModel::OpenBoosterPanel);
  c.Action("CloseBoosterPanel", &BoostersViewModel::CloseBoosterPanel);
}

void BoostersViewModel::Initialize(const Value& arg) {
  BoosterWatcher::Initialize(arg);
  // The panel starts closed, whatever state the template left it in.
  CloseBoosterPanel();
}

// The panel opens with the first booster.
void BoostersViewModel::UpdateAll() {
  constexpr TimedBooster first(BoosterType::SeedRain);
  SetProperty(unlockLevel_, first.UnlockLevel(), "UnlockLevel");
  SetProperty(isLocked_, first.IsLocked(), "IsLocked");
  CheckBoosters();
}

// The double seed has no tile on the panel, and does not count.
void BoostersViewModel::CheckBoosters() {
  // Counted from zero each time, so a repeated call cannot add a booster twice.
  readyBoosterCount_ = 0;
  hasActiveBoosters_ = false;
  for (const BoosterType type : {BoosterType::SeedRain, BoosterType::RichPlants, BoosterType::LuckySeed}) {
    const TimedBooster booster(type);
    const BoosterState state = booster.Phase().state;
    // Being ready does not imply being unlocked. With seed rain ready, rich plants active and
    // lucky seed ready but locked, the count is 1 and hasActiveBoosters_ is true.
    if (state == BoosterState::READY && !booster.IsLocked()) ++readyBoosterCount_;
    if (state == BoosterState::ACTIVE) hasActiveBoosters_ = true;
  }
  // HasReadyBooster is bound to a method and has no field to set here, so it has to be named along
  // with the others.
  OnPropertyChanged("ReadyBoosterCount", "HasReadyBooster", "HasActiveBoosters");
}

void BoostersViewModel::OpenBoosterInfoPopup() {
  GameServices::AnalyticsHandler().SendUIClickEvent("booster_info");
  UIViews::BoosterInfo.Show();
}

void BoostersViewModel::OpenBoosterPanel() {
  GameServices::AnalyticsHandler().SendUIClickEvent("booster_panel");
  // The click is recorded even when the template has no panel or the panel is locked; the tutorial
  // event is sent only when it really opens.
  if (!boosterPanel_) return;
  if (isLocked_) return UIHelper::ShowFlyingTextOnClick("Unlocks\nsoon!", {0, 1, 0});
  boosterPanel_->SetActive(true);
  TutorialEvents::BoosterPanelOpened.SendEvent();
}

void BoostersViewModel::CloseBoosterPanel() {
  // Initialize calls this too, so a missing panel must do no harm.
  if (boosterPanel_) boosterPanel_->SetActive(false);
}

void PermanentBoosterViewModel::Describe(Class<PermanentBoosterViewModel>& c) {
  // The text is set in the template, so this class needs neither a booster type nor a listener.
  c.Field("info", &PermanentBoosterViewModel::info_);
  c.Action("ShowInfoText", &PermanentBoosterViewModel::ShowInfoText);
}

void PermanentBoosterViewModel::ShowInfoText() { UIHelper::ShowFlyingTextOnClick(info_, {0, 1, 0}); }

}  // namespace kivo
