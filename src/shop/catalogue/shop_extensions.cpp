#include "shop/catalogue/shop_extensions.h"

#include "entities/contexts.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/shop_popup_properties.h"
#include "screens/popups/ui_views.h"

namespace kivo::ShopExtensions {

int GetUnlockLevel() { return WorldHelper::IsDefaultWorld() ? ConfigCtx().shopConfig().unlockLevel : 1; }

void OpenShopPopup(const std::string& source, const std::string& focus) {
  if (MetaCtx().playerLevel().currentLevel < GetUnlockLevel()) return;
  UIViews::Shop.Show([source, focus](ShopPopupProperties& shop) {
    shop.source = source;
    shop.focus = focus;
  });
}

}  // namespace kivo::ShopExtensions
