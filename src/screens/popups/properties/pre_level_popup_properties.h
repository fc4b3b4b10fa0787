// Which level is about to start.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct PreLevelPopupProperties : UIPopupProperties {
  static void Describe(Class<PreLevelPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("overrideLevelId", &PreLevelPopupProperties::overrideLevelId);
  }

  std::string overrideLevelId;
};

}  // namespace kivo
