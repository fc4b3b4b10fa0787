#include "devtools/console/quick_access_menu_view.h"

#include "devtools/console/kivo_console.h"
#include "devtools/ui_list_controller.h"
#include "engine/draw/image.h"
#include "engine/object/references.h"
#include "engine/text/text.h"

namespace kivo {

void QuickAccessCategoryView::Describe(Class<QuickAccessCategoryView>& c) {
  using View = QuickAccessCategoryView;
  c.Field("buttonImage", &View::buttonImage_);
  c.Field("titleText", &View::titleText_);
  c.Field("selectedButtonColor", &View::selectedButtonColor_);
  c.Field("unselectedButtonColor", &View::unselectedButtonColor_);
  c.Field("selectedTitleColor", &View::selectedTitleColor_);
  c.Field("unselectedTitleColor", &View::unselectedTitleColor_);
  c.Action("Execute", &View::Execute);
}

void QuickAccessCategoryView::SetCategory(std::string title, std::function<void(std::string)> onClicked) {
  titleText_->SetText(title);
  title_ = std::move(title);
  onClicked_ = std::move(onClicked);
  SetSelected(false);
}

void QuickAccessCategoryView::SetSelected(bool isSelected) {
  buttonImage_->SetColor(isSelected ? selectedButtonColor_ : unselectedButtonColor_);
  titleText_->SetColor(isSelected ? selectedTitleColor_ : unselectedTitleColor_);
}

void QuickAccessMethodView::Describe(Class<QuickAccessMethodView>& c) {
  c.Field("titleText", &QuickAccessMethodView::titleText_);
  c.Action("Execute", &QuickAccessMethodView::Execute);
}

void QuickAccessMethodView::SetMethod(const std::string& title, int index, std::function<void(int)> onClicked) {
  titleText_->SetText(title);
  index_ = index;
  onClicked_ = std::move(onClicked);
}

void QuickAccessMenuView::Describe(Class<QuickAccessMenuView>& c) {
  c.Field("categoriesList", &QuickAccessMenuView::categoriesList_);
  c.Field("methodsList", &QuickAccessMenuView::methodsList_);
  c.Action("Hide", &QuickAccessMenuView::Hide);
}

void QuickAccessMenuView::Initialize(KivoConsole& console) { console_ = console; }

void QuickAccessMenuView::Show() {
  const std::vector<std::string> categories = console_->GetQuickAccessCategories();
  categoriesList_->CreateList<QuickAccessCategoryView>(categories.size(), [&](int i, QuickAccessCategoryView& button) {
    button.SetCategory(categories[i], [this](const std::string& category) { SetContent(category); });
  });
  SetContent(QuickAccess().category);
  Owner().SetActive(true);
}

void QuickAccessMenuView::Hide() {
  Owner().SetActive(false);
  OnClosed();
}

void QuickAccessMenuView::SetContent(const std::string& category) {
  for (int i = 0; i < categoriesList_->Length(); ++i) {
    auto& button = categoriesList_->Item(i).Get<QuickAccessCategoryView>();
    button.SetSelected(button.Title() == category);
  }
  const std::span<const QuickAccess> entries = console_->GetQuickAccesses(category);
  const auto run = [this, category](int index) { console_->ExecuteQuickAccess(category, index); };
  methodsList_->CreateList<QuickAccessMethodView>(
      entries.size(), [&](int i, QuickAccessMethodView& button) { button.SetMethod(entries[i].name, i, run); });
}

}  // namespace kivo
