// A strip of icons that folds down to its first one. Folded, its arrow carries the marks of the icons it hides.
#pragma once

#include <string_view>
#include <vector>

#include "engine/object/references.h"

namespace kivo {

class ToggleablePanelElement : public Component {
 public:
  static void Describe(Class<ToggleablePanelElement>& c);

  bool IsVisible() const { return isVisible_; }
  bool HasNotification() const { return hasNotification_; }

  // These follow the panel, not the element's own object, which the panel switches on and off.
  virtual void Activated() {}
  virtual void Deactivated() {}

  Signal<std::string_view> PropertyChanged;

 protected:
  void Announce(bool isVisible, bool hasNotification);

 private:
  Ref<Object> notificationIcon_;
  bool isVisible_ = false;
  bool hasNotification_ = false;
};

class ToggleablePanel final : public Component {
 public:
  static void Describe(Class<ToggleablePanel>& c);

  void Toggle();

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  Ref<Object> outerLayout_;
  Ref<Object> innerLayout_;
  Ref<Object> toggleArrowContainer_;
  Ref<Object> toggleArrow_;
  Ref<Object> toggleNotificationIcon_;
  int minElementAmountToCollapse_ = 2;

  std::vector<Ref<ToggleablePanelElement>> elements_;
  bool isOpen_ = true;
};

}  // namespace kivo
