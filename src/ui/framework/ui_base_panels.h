// The panels of one screen, from assets/PanelBases:
//
//   Resources::Load<UIBasePanels>("PanelBases/Level")->LoadBasePanels(true);
#pragma once

#include "engine/object/resources.h"
#include "ui/framework/ui_properties.h"

namespace kivo {

struct UIBasePanels {
  static void Describe(Class<UIBasePanels>& c);

  void LoadBasePanels(bool showImmediately) const;

  std::vector<OverriddenPanelData> panels;
};

}  // namespace kivo
