#pragma once

#include <string>

namespace kivo::ShopExtensions {

int GetUnlockLevel();  // 1 outside the default world

// Does nothing before the shop is unlocked.
void OpenShopPopup(const std::string& source, const std::string& focus);

}  // namespace kivo::ShopExtensions
