#include "devtools/profile_tool_popup.h"

#include "engine/object/references.h"
#include "engine/text/text.h"

namespace kivo::ProfileTool {

void GenericButton::Describe(Class<GenericButton>& c) {
  c.Field("textField", &GenericButton::textField_);
  c.Action("Click", &GenericButton::Click);
}

void GenericButton::Set(const std::string& text, std::function<void()> onClick) {
  textField_->SetText(text);
  onClick_ = std::move(onClick);
}

void GenericButton::Click() {
  // A copy, because the action may show the popup anew and so replace itself.
  if (const std::function<void()> action = onClick_) action();
}

void GenericPopup::Describe(Class<GenericPopup>& c) {
  c.Field("textField", &GenericPopup::textField_);
  c.Field("buttonList", &GenericPopup::buttonList_);
}

void GenericPopup::Show(const std::string& text, const std::vector<ButtonData>& buttons) {
  textField_->SetText(text);
  buttonList_->ClearList();
  for (const ButtonData& button : buttons) {
    buttonList_->AddElement().Instance().Get<GenericButton>().Set(button.text, [button, popup = Ref<Object>(Owner())] {
      if (button.onClick) button.onClick();
      if (button.closePopup && popup) popup->SetActive(false);
    });
  }
  Owner().SetActive(true);
}

}  // namespace kivo::ProfileTool
