// Which event has ended.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Carries the id of the event to the popup; the name given in Describe is what binds the field.
struct EventEndPopupPopupProperties : UIPopupProperties {
  static void Describe(Class<EventEndPopupPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("eventId", &EventEndPopupPopupProperties::eventId);
  }

  std::string eventId;
};

}  // namespace kivo
