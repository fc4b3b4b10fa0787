/*
 * Registers the fields of three property structs, each on top of the UIPanelProperties base. Two
 * of them use the name items for different flag types, BottomPanelItems and OrderPanelItems, so
 * their flag names are not interchangeable.
 */
#include "screens/panels/panel_properties.h"

namespace kivo {

void CurrencyPanelProperties::Describe(Class<CurrencyPanelProperties>& c) {
  c.Base<UIPanelProperties>();
  c.Field("currencies", &CurrencyPanelProperties::currencies);
  c.Field("isButtonsInteractable", &CurrencyPanelProperties::isButtonsInteractable);
}

void LevelBottomPanelProperties::Describe(Class<LevelBottomPanelProperties>& c) {
  c.Base<UIPanelProperties>();
  c.Field("items", &LevelBottomPanelProperties::items);
}

void OrderPanelItemsProperties::Describe(Class<OrderPanelItemsProperties>& c) {
  c.Base<UIPanelProperties>();
  c.Field("items", &OrderPanelItemsProperties::items);
}

}  // namespace kivo
