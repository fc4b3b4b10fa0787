// What to pass on to the shop.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct ShopRedirectPopupProperties : UIPopupProperties {
  static void Describe(Class<ShopRedirectPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("source", &ShopRedirectPopupProperties::source);
  }

  std::string source;
};

}  // namespace kivo
