// Which shop item to describe.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct ShopInformationPopupProperties : UIPopupProperties {
  static void Describe(Class<ShopInformationPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("itemId", &ShopInformationPopupProperties::itemId);
  }

  std::string itemId;
};

}  // namespace kivo
