// One tab of the meta screen's navigation bar. Its `popupId` is the id of the page it selects.
#pragma once

#include "engine/object/references.h"

namespace kivo {

class Animator;

class NavigationTab final : public Component {
 public:
  static void Describe(Class<NavigationTab>& c);

  const std::string& PopupId() const { return popupId_; }
  bool IsSelected() const { return isSelected_; }

  void Select();  // the player asks for it; the screen answers with the next two
  void Selected();
  void Unselected();

  Signal<const std::string&> OnSelected;

 private:
  std::string popupId_;
  Ref<Animator> anim_;
  std::string selectedClipName_;
  std::string unselectedClipName_;
  bool isSelected_ = false;
};

}  // namespace kivo
