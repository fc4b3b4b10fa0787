/*
 * Enters the meta screen's module, pages, tab and area view in the class registry, then the
 * toggleable panel with its elements.
 */
#include "engine/object/class_registry.h"
#include "screens/meta_screen/area_view.h"
#include "screens/meta_screen/meta_screen_module.h"
#include "screens/meta_screen/meta_screen_page.h"
#include "screens/meta_screen/navigation_tab.h"
#include "screens/meta_screen/toggleable_panel_elements.h"

namespace kivo {

void RegisterScreensMetaScreen(ClassRegistry& classes) {
  classes.Add<MetaScreenModule, MetaScreenPage, SettingsMetaScreenPage, ShopMetaScreenPage, NavigationTab, AreaView>();
  // The two concrete elements are listed, but not their base ToggleablePanelElement.
  classes.Add<ToggleablePanel, DailyRewardToggleablePanelElement, TestToggleablePanelElement>();
}

}  // namespace kivo
