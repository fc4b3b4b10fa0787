// Which event to announce.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Carries one event id, which stays empty until whoever opens the popup fills it in.
struct EventTeaserPopupProperties : UIPopupProperties {
  static void Describe(Class<EventTeaserPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("eventId", &EventTeaserPopupProperties::eventId);
  }

  std::string eventId;
};

}  // namespace kivo
