// Which bird to present.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Carries the id to the popup. Describe registers the base's fields first and then birdId under
// its own name.
struct BirdInfoPopupProperties : UIPopupProperties {
  static void Describe(Class<BirdInfoPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("birdId", &BirdInfoPopupProperties::birdId);
  }

  std::string birdId;
};

}  // namespace kivo
