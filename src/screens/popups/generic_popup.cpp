/*
 * Opens a message popup from three strings and, once its properties are set, copies them into the
 * text widgets.
 */
#include "screens/popups/generic_popup.h"

#include "engine/text/text.h"
#include "screens/popups/ui_views.h"

namespace kivo {

void GenericPopup::Describe(Class<GenericPopup>& c) {
  c.Base<UIPopup>();
  c.Field("title", &GenericPopup::title_);
  c.Field("text", &GenericPopup::text_);
  c.Field("buttonText", &GenericPopup::buttonText_);
}

void GenericPopup::ShowGenericPopupCommand(const std::string& title, const std::string& text,
                                           const std::string& buttonText) {
  // Captures by value, so the lambda owns copies of the strings and stays valid even if it runs
  // after the caller's arguments are gone.
  UIViews::Generic.Show([=](GenericPopupProperties& properties) {
    properties.title = title;
    properties.text = text;
    properties.buttonText = buttonText;
  });
}

void GenericPopup::OnPropertiesSet() {
  title_->SetText(Properties().title);
  text_->SetText(Properties().text);
  buttonText_->SetText(Properties().buttonText);
}

}  // namespace kivo
