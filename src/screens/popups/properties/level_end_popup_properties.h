// How a level ended.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct LevelEndPopupProperties : UIPopupProperties {
  static void Describe(Class<LevelEndPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("isWin", &LevelEndPopupProperties::isWin);
  }

  // Starts as false, so a popup opened without setting it reports a level not won.
  bool isWin = false;
};

}  // namespace kivo
