/*
 * Registers the fields of the property records by name, reports records of the wrong class, and
 * turns a panel entry into the update that shows it.
 */
#include "ui/framework/ui_properties.h"

namespace kivo {

void UIPanelProperties::Describe(Class<UIPanelProperties>& c) { c.Field("priority", &UIPanelProperties::priority); }

void OverriddenPanelData::Describe(Class<OverriddenPanelData>& c) {
  c.Field("id", &OverriddenPanelData::id);
  c.Field("properties", &OverriddenPanelData::properties);
}

void PopupPanelData::Describe(Class<PopupPanelData>& c) {
  c.Field("type", &PopupPanelData::type);
  c.Field("panels", &PopupPanelData::panels);
}

void UIPopupProperties::Describe(Class<UIPopupProperties>& c) {
  c.Field("priority", &UIPopupProperties::priority);
  c.Field("panelData", &UIPopupProperties::panelData);
  c.Field("background", &UIPopupProperties::background);
  c.Field("closeOnBackgroundClicked", &UIPopupProperties::closeOnBackgroundClicked);
}

void ThrowWrongProperties(const IUIProperties& given, const std::type_info& wanted) {
  // typeid on the reference gives the record's actual class, so the message names that and not
  // IUIProperties.
  throw Error("A frame that takes {} was given {}", TypeName(wanted), TypeName(typeid(given)));
}

PropertiesUpdate UpdateFor(const OverriddenPanelData& panel) {
  // The lambda shares ownership of the record, which therefore outlives the entry it came from. As
  // the record is not copied, a change made to it while shown is still there at the next showing.
  return [record = panel.properties](std::shared_ptr<IUIProperties> clone) { return record ? record : clone; };
}

}  // namespace kivo
