// Keeps the set of panels on screen. Each screen of the game names a base set, which open popups may change.
#pragma once

#include "ui/framework/ui_layer.h"
#include "ui/framework/ui_panel.h"

namespace kivo {

class UIPanelLayer final : public UILayer<IUIPanel, UIPanelPriority> {
 public:
  void Show(IUIPanel& panel, const PropertiesUpdate& update);  // without an update, with no properties at all
  void Hide(IUIPanel& panel);
  void HideAll() { SetPanels({}); }

  // Hides the others, then shows these; those already on screen only take their new properties.
  void SetPanels(const PanelSet& panels);
  void SetBasePanels(PanelSet panels, bool showImmediately);
  void ShowBasePanels() { SetPanels(BasePanelIds()); }
  PanelSet BasePanelIds() const { return basePanels_; }

 private:
  std::vector<Ref<IUIPanel>> activeList_;  // shown or still disappearing, in the order of their first showing
  PanelSet basePanels_;
};

}  // namespace kivo
