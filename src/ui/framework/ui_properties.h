// What a frame is shown with. Each panel or popup that needs data derives a record from one of these and describes
// its fields, which binders then reach as "Properties.name".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/class_registry.h"

namespace kivo {

struct IUIProperties : Record {};

enum class UIPanelPriority { Default, Top };
enum class UIPopupPriority { Default, Top };

struct UIPanelProperties : IUIProperties {
  static void Describe(Class<UIPanelProperties>& c);

  UIPanelPriority priority = UIPanelPriority::Default;
};

struct OverriddenPanelData {
  static void Describe(Class<OverriddenPanelData>& c);

  std::string id;
  std::shared_ptr<UIPanelProperties> properties;  // without one, the panel's defaults
};

enum class PopupPanelType {
  None,
  Overlay,   // these panels join those on screen
  Override,  // only these panels stay
};

struct PopupPanelData {
  static void Describe(Class<PopupPanelData>& c);

  PopupPanelType type = PopupPanelType::None;
  std::vector<OverriddenPanelData> panels;
};

struct UIPopupProperties : IUIProperties {
  static void Describe(Class<UIPopupProperties>& c);

  UIPopupPriority priority = UIPopupPriority::Default;
  std::shared_ptr<PopupPanelData> panelData;  // shared with the defaults it was cloned from
  bool background = true;
  bool closeOnBackgroundClicked = true;
};

// Is given a fresh clone of the frame's defaults, and returns that or another record of the same class.
using PropertiesUpdate = std::function<std::shared_ptr<IUIProperties>(std::shared_ptr<IUIProperties>)>;

// Panel ids in the order they are shown.
using PanelSet = OrderedMap<std::string, PropertiesUpdate>;

[[noreturn]] void ThrowWrongProperties(const IUIProperties& given, const std::type_info& wanted);

// Null stays null; a record of another class is an error.
template <class T>
std::shared_ptr<T> PropertiesAs(const std::shared_ptr<IUIProperties>& properties) {
  auto typed = std::dynamic_pointer_cast<T>(properties);
  if (properties && !typed) ThrowWrongProperties(*properties, typeid(T));
  return typed;
}

// The usual update: EditProperties<ShopPopupProperties>([](ShopPopupProperties& p) { p.source = "main"; }).
template <class T, std::invocable<T&> Edit>
PropertiesUpdate EditProperties(Edit edit) {
  return [edit = std::move(edit)](std::shared_ptr<IUIProperties> clone) mutable {
    edit(*PropertiesAs<T>(clone));
    return clone;
  };
}

// The update that shows a panel with the entry's own record, the same object each time.
PropertiesUpdate UpdateFor(const OverriddenPanelData& panel);

}  // namespace kivo
