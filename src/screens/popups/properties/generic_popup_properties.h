// What a plain message says.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Filled by the lambda in GenericPopup::ShowGenericPopupCommand and read back in OnPropertiesSet,
// which puts each string into the widget of the same name.
struct GenericPopupProperties : UIPopupProperties {
  static void Describe(Class<GenericPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("title", &GenericPopupProperties::title);
    c.Field("text", &GenericPopupProperties::text);
    c.Field("buttonText", &GenericPopupProperties::buttonText);
  }

  std::string title;
  std::string text;
  std::string buttonText;
};

}  // namespace kivo
