// Why the shop is opened.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct ShopPopupProperties : UIPopupProperties {
  static void Describe(Class<ShopPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("source", &ShopPopupProperties::source);
    c.Field("focus", &ShopPopupProperties::focus);
  }

  std::string source;  // where from, for analytics
  std::string focus;   // the section to scroll to; empty for none
};

}  // namespace kivo
