// A dialog on the popup stack.
//
//   class ShopPopup final : public UIPopup<ShopPopupProperties> { ... };  // UIPopup<> without properties of its own
//   void ShopPopup::Describe(Class<ShopPopup>& c) { c.Base<UIPopup>(); ... }
#pragma once

#include "ui/framework/ui_base.h"

namespace kivo {

class IUIPopup : public UIBase {
 public:
  static void Describe(Class<IUIPopup>& c);

  void Close();

  // Called by the layer when another popup covers this one, and when it is on top again.
  void LoseFocus() { OnFocusLost(); }
  void Focus() { OnFocus(); }

 protected:
  virtual void OnFocus() {}
  virtual void OnFocusLost() {}
};

template <std::derived_from<UIPopupProperties> T = UIPopupProperties>
class UIPopup : public UIFrame<T, IUIPopup> {};

}  // namespace kivo
