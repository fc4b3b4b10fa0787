// A plain message: a title, a text and a button that closes it.
#pragma once

#include "screens/popups/properties/generic_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class GenericPopup final : public UIPopup<GenericPopupProperties> {
 public:
  static void ShowGenericPopupCommand(const std::string& title, const std::string& text,
                                      const std::string& buttonText) {
    UIViews::Generic.Show([=](GenericPopupProperties& properties) {
      properties.title = title;
      properties.text = text;
      properties.buttonText = buttonText;
    });
  }
};

}  // namespace kivo
