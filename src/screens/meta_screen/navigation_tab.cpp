/*
 * A tap and the change of look are separate steps: Select reports the click and raises OnSelected,
 * while the clip and isSelected_ change in Selected and Unselected.
 */
#include "screens/meta_screen/navigation_tab.h"

#include "engine/motion/animator.h"
#include "frame/services/game_services.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {

void NavigationTab::Describe(Class<NavigationTab>& c) {
  c.Base<Component>();
  c.Field("popupId", &NavigationTab::popupId_);
  c.Field("anim", &NavigationTab::anim_);
  c.Field("selectedClipName", &NavigationTab::selectedClipName_);
  c.Field("unselectedClipName", &NavigationTab::unselectedClipName_);
  c.Action("Select", &NavigationTab::Select);
}

void NavigationTab::Select() {
  // A tab with an empty id sends no click event, but still raises OnSelected.
  if (!popupId_.empty()) GameServices::AnalyticsHandler().SendUIClickEvent(popupId_);
  OnSelected(popupId_);
}

void NavigationTab::Selected() {
  anim_->Play(selectedClipName_);
  isSelected_ = true;
}

void NavigationTab::Unselected() {
  anim_->Play(unselectedClipName_);
  isSelected_ = false;
}

}  // namespace kivo
