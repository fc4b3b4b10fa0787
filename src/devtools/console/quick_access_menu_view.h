// The console's menu of one-tap actions: a row of categories above the actions of the chosen one.
#pragma once

#include <functional>

#include "core/signal.h"
#include "engine/object/object.h"

namespace kivo {

class Image;
class KivoConsole;
class Text;
class UIListController;

class QuickAccessCategoryView final : public Component {
 public:
  static void Describe(Class<QuickAccessCategoryView>& c);

  void SetCategory(std::string title, std::function<void(std::string)> onClicked);
  void SetSelected(bool isSelected);
  void Execute() { onClicked_(title_); }
  const std::string& Title() const { return title_; }

 private:
  Ref<Image> buttonImage_;
  Ref<Text> titleText_;
  Color selectedButtonColor_, unselectedButtonColor_;
  Color selectedTitleColor_, unselectedTitleColor_;
  std::string title_;
  std::function<void(std::string)> onClicked_;
};

class QuickAccessMethodView final : public Component {
 public:
  static void Describe(Class<QuickAccessMethodView>& c);

  void SetMethod(const std::string& title, int index, std::function<void(int)> onClicked);
  void Execute() { onClicked_(index_); }

 private:
  Ref<Text> titleText_;
  int index_ = 0;
  std::function<void(int)> onClicked_;
};

class QuickAccessMenuView final : public Component {
 public:
  static void Describe(Class<QuickAccessMenuView>& c);

  void Initialize(KivoConsole& console);
  void Show();
  void Hide();

  Signal<> OnClosed;

 private:
  void SetContent(const std::string& category);

  Ref<UIListController> categoriesList_;
  Ref<UIListController> methodsList_;
  Ref<KivoConsole> console_;
};

}  // namespace kivo
