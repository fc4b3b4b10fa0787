// Which unit to upgrade.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Carries one unit id to the upgrade popup, and Describe lets binders read it as "id".
struct UnitUpgradePopupProperties : UIPopupProperties {
  static void Describe(Class<UnitUpgradePopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("id", &UnitUpgradePopupProperties::id);
  }

  std::string id;
};

}  // namespace kivo
