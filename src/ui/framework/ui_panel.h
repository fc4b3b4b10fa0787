// A strip of the head-up display, on screen for as long as the present panel set names it.
#pragma once

#include "ui/framework/ui_base.h"

namespace kivo {

class IUIPanel : public UIBase {
 public:
  // Panels keep the order the scene gives them.
  void SetParent(Object* parent, int /*index*/) final {
    if (Owner().Parent() != parent) Owner().SetParent(parent, Keep::World);
  }
};

template <std::derived_from<UIPanelProperties> T = UIPanelProperties>
class UIPanel : public UIFrame<T, IUIPanel> {};

}  // namespace kivo
