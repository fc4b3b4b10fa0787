// A plain message: a title, a text and a button that closes it.
#pragma once

#include "screens/popups/properties/generic_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class Text;

class GenericPopup final : public UIPopup<GenericPopupProperties> {
 public:
  static void Describe(Class<GenericPopup>& c);
  static void ShowGenericPopupCommand(const std::string& title, const std::string& text, const std::string& buttonText);

 private:
  void OnPropertiesSet() override;

  Ref<Text> title_;
  Ref<Text> text_;
  Ref<Text> buttonText_;
};

}  // namespace kivo
