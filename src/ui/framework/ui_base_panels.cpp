/*
 * Gathers the listed panels into a set by id and passes it to the UIControlModule; an id named
 * twice throws before anything is handed over.
 */
#include "ui/framework/ui_base_panels.h"

#include "ui/framework/ui_control_module.h"

namespace kivo {

void UIBasePanels::Describe(Class<UIBasePanels>& c) { c.Field("panels", &UIBasePanels::panels); }

void UIBasePanels::LoadBasePanels(bool showImmediately) const {
  PanelSet set;
  for (const OverriddenPanelData& panel : panels) {
    if (set.Contains(panel.id)) throw Error("The base panels name '{}' twice", panel.id);
    set.Set(panel.id, UpdateFor(panel));
  }
  UIManager::GetModule<UIControlModule>()->SetBasePanels(std::move(set), showImmediately);
}

}  // namespace kivo
