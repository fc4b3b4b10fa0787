// A message window for developer tools: a text and any number of buttons. It stands apart from the game's popups.
#pragma once

#include "frame/pools/list_controller.h"

namespace kivo {

class Text;

namespace ProfileTool {

class GenericButton final : public Component {
 public:
  static void Describe(Class<GenericButton>& c);

  void Set(const std::string& text, std::function<void()> onClick);
  void Click();

 private:
  Ref<Text> textField_;
  std::function<void()> onClick_;
};

class GenericPopup final : public Component {
 public:
  struct ButtonData {
    std::string text;
    std::function<void()> onClick;  // may be empty
    bool closePopup = false;
  };

  static void Describe(Class<GenericPopup>& c);

  void Show(const std::string& text, const std::vector<ButtonData>& buttons);

 private:
  Ref<Text> textField_;
  Ref<ListController> buttonList_;
};

}  // namespace ProfileTool
}  // namespace kivo
