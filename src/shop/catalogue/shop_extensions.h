#pragma once

#include <string>

namespace kivo::ShopExtensions {

// Does nothing before the shop is unlocked.
void OpenShopPopup(const std::string& source, const std::string& focus);

}  // namespace kivo::ShopExtensions
