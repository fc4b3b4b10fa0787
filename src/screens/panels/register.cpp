/*
 * Adds the components, view models and property types of the panels to the class registry, in a
 * single function. SaveNoticePlace::Place has a Describe of its own but is not listed here, being
 * a plain value inside its component.
 */
#include "engine/object/class_registry.h"
#include "screens/panels/head_up_panels.h"
#include "screens/panels/orders_panel.h"
#include "screens/panels/panel_widgets.h"
#include "screens/panels/save_notice.h"

namespace kivo {

void RegisterScreensPanels(ClassRegistry& classes) {
  classes.Add<CurrencyPanel, LevelTopPanel, LevelBottomPanel, MainScreenPanel, MetaTopPanel, MetaBottomPanel>();
  classes.Add<CurrencyPanelProperties, LevelBottomPanelProperties, OrderPanelItemsProperties>();
  classes.Add<OrdersPanel, UIOrderAnimation>();
  classes.Add<UICurrencyWidget, SeedButtonAlphaAnimation, BoosterCloseButton>();
  classes.Add<SaveNoticeViewModel, SaveNoticePlace>();
}

}  // namespace kivo
