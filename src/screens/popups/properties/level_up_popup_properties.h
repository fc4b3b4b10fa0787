// What a new player level granted; it is already credited.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct LevelUpPopupProperties : UIPopupProperties {
  static void Describe(Class<LevelUpPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("currencies", &LevelUpPopupProperties::currencies);
    c.Field("birds", &LevelUpPopupProperties::birds);
  }

  OrderedMap<std::string, double> currencies;
  OrderedMap<std::string, int> birds;  // pieces by bird id
};

}  // namespace kivo
