// The list of candidates that opens above the console's input, a page at a time, the first one nearest the input.
#pragma once

#include <functional>

#include "core/signal.h"
#include "engine/input/keyboard_focus.h"
#include "engine/input/pointer.h"
#include "engine/object/object.h"

namespace kivo {

class Text;
class UIListController;

class AutoCompleteElement final : public Component, public IPointerHandler, public IFocusHandler {
 public:
  static void Describe(Class<AutoCompleteElement>& c);

  void Set(const std::string& text, std::function<void()> onSelected);
  void Selected();

  void OnSelect() override { Highlight(true); }
  void OnDeselect() override { Highlight(false); }
  void OnPointerEnter() override { Highlight(true); }
  void OnPointerExit() override { Highlight(false); }
  void OnPointerDown(const PointerEvent&) override { Highlight(true); }
  void OnPointerUp(const PointerEvent&) override { Highlight(false); }

 private:
  void Highlight(bool on);

  Ref<Text> contentText_;
  Color unselectedTextColor_, selectedTextColor_;
  std::function<void()> onSelected_;
};

class AutoCompleteLayoutView final : public Component {
 public:
  static void Describe(Class<AutoCompleteLayoutView>& c);

  // Shows the list with its left edge at this world x, or as near as its parent has room for.
  void SetElements(std::vector<std::string> elements, float x);
  void ClearElements();

  bool IsShown() const { return Owner().IsActive(); }
  bool IsFocused() const;
  void FocusFirst();
  void FocusLast();

  Signal<std::string> OnElementSelected;

 private:
  void ShowPage(int first);
  void AddEntry(const std::string& text, std::function<void()> action);
  void RemoveEntries();

  Ref<UIListController> listContainer_;
  int maxElement_ = 4;  // on a page
  std::vector<std::string> elements_;
};

}  // namespace kivo
