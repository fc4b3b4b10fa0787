// A purchase that waits for the player's consent.
#pragma once

#include "ui/framework/ui_properties.h"

namespace kivo {

// Carries a purchase to its confirmation popup: what is bought, what it grants, what it costs and
// what to run on consent. Describe exposes all of it by name except the callback.
struct RewardData;

struct ShopConfirmationPopupProperties : UIPopupProperties {
  static void Describe(Class<ShopConfirmationPopupProperties>& c) {
    c.Base<UIPopupProperties>();
    c.Field("name", &ShopConfirmationPopupProperties::name);
    // The getter keeps the vector's order, and an id that occurs twice gives two pairs.
    c.Property("rewards", [](const ShopConfirmationPopupProperties& self) {
      Value::List pairs;
      for (const auto& [id, data] : self.rewards) pairs.push_back(Value::Pair{id, data});
      return pairs;
    });
    c.Field("costCurrency", &ShopConfirmationPopupProperties::costCurrency);
    c.Field("costAmount", &ShopConfirmationPopupProperties::costAmount);
  }

  std::string name;
  std::vector<std::pair<std::string, std::shared_ptr<RewardData>>> rewards;  // binders see a list of Value::Pair
  std::string costCurrency;
  double costAmount = 0;
  // May be empty; consent then just closes the popup.
  std::function<void()> purchase;
};

}  // namespace kivo
