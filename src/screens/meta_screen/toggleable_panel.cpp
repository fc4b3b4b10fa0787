/*
 * Elements push their state through Announce, and the panel answers a change with a full Refresh,
 * which recounts the visible elements and switches icons, arrow and layouts to match. The signals
 * are connected while the panel is enabled.
 */
#include "screens/meta_screen/toggleable_panel.h"

#include "engine/widgets/layout.h"

namespace kivo {

void ToggleablePanelElement::Describe(Class<ToggleablePanelElement>& c) {
  c.Base<Component>();
  c.Field("notificationIcon", &ToggleablePanelElement::notificationIcon_);
}

void ToggleablePanelElement::Announce(bool isVisible, bool hasNotification) {
  notificationIcon_->SetActive(hasNotification);
  // The new value is stored before the signal goes out. If both values change, the first Refresh
  // still sees the old HasNotification, and the second one corrects it.
  if (std::exchange(isVisible_, isVisible) != isVisible) PropertyChanged("IsVisible");
  if (std::exchange(hasNotification_, hasNotification) != hasNotification) PropertyChanged("HasNotification");
}

void ToggleablePanel::Describe(Class<ToggleablePanel>& c) {
  c.Base<Component>();
  c.Field("outerLayout", &ToggleablePanel::outerLayout_);
  c.Field("innerLayout", &ToggleablePanel::innerLayout_);
  c.Field("toggleArrowContainer", &ToggleablePanel::toggleArrowContainer_);
  c.Field("toggleArrow", &ToggleablePanel::toggleArrow_);
  c.Field("toggleNotificationIcon", &ToggleablePanel::toggleNotificationIcon_);
  c.Field("minElementAmountToCollapse", &ToggleablePanel::minElementAmountToCollapse_);
  c.Action("Toggle", &ToggleablePanel::Toggle);
}

void ToggleablePanel::OnAwake() {
  for (auto* element : Owner().FindAllInChildren<ToggleablePanelElement>(Include::Inactive))
    elements_.emplace_back(element);
}

void ToggleablePanel::OnEnable() {
  for (const auto& element : elements_) {
    // What an element announces here is not heard yet; the single Refresh after the loop picks it
    // up.
    element->Activated();
    element->PropertyChanged.Connect(*this, [this](std::string_view) { Refresh(); });
  }
  Refresh();
}

void ToggleablePanel::OnDisable() {
  for (const auto& element : elements_) {
    if (!element) continue;
    element->PropertyChanged.Disconnect(*this);
    element->Deactivated();
  }
}

void ToggleablePanel::Toggle() {
  isOpen_ = !isOpen_;
  Refresh();
}

void ToggleablePanel::Refresh() {
  int visible = 0;
  bool hidesNotification = false;
  for (const auto& element : elements_) {
    // Counting comes before the isOpen_ test, so the total is the same open or folded. With
    // elements visible, hidden, visible and the strip folded, the third is folded away and visible
    // ends at 2, which meets the default minimum.
    const bool isFolded = element->IsVisible() && ++visible > 1 && !isOpen_;
    element->Owner().SetActive(element->IsVisible() && !isFolded);
    hidesNotification |= isFolded && element->HasNotification();
  }
  toggleNotificationIcon_->SetActive(hidesNotification);
  toggleArrowContainer_->SetActive(visible >= minElementAmountToCollapse_);
  toggleArrow_->SetLocalScale(Vec2(1, isOpen_ ? 1 : -1));
  outerLayout_->SetActive(visible > 0);
  Layout::RebuildNow(*innerLayout_);
  Layout::RebuildNow(*outerLayout_);
}

}  // namespace kivo
