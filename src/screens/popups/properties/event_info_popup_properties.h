// Whose reward track to show.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct EventInfoPopupProperties : UIPopupProperties {
  static void Describe(Class<EventInfoPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("eventId", &EventInfoPopupProperties::eventId);
  }

  std::string eventId;
};

}  // namespace kivo
