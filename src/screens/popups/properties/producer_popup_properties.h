// Which producer to show.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Carries one configuration id to the producer popup, and Describe lets binders read it as
// "configId".
struct ProducerPopupProperties : UIPopupProperties {
  static void Describe(Class<ProducerPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("configId", &ProducerPopupProperties::configId);
  }

  std::string configId;
};

}  // namespace kivo
