// A reward to present. It is already credited, and its flying objects wait, paused, for the popup to close.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

struct RewardData;

struct RewardPopupProperties : UIPopupProperties {
  static void Describe(Class<RewardPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Property("currencies", &RewardPopupProperties::currencies);
    c.Property("birds", &RewardPopupProperties::birds);
    c.Field("title", &RewardPopupProperties::title);
    c.Field("type", &RewardPopupProperties::type);
    c.Field("description", &RewardPopupProperties::description);
    c.Field("boxId", &RewardPopupProperties::boxId);
  }

  OrderedMap<std::string, std::shared_ptr<RewardData>> currencies;
  OrderedMap<std::string, std::shared_ptr<RewardData>> birds;
  std::string title;
  std::string type;  // the kind of chest: "shop", "plot", "set", "bird_box"; empty for none
  std::string description;
  std::string boxId;  // the configuration whose images the chest shows
};

}  // namespace kivo
