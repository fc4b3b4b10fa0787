// What the shop offers, and at which price. A product is a configuration entity. One that has a trigger, a time limit
// or a schedule is on offer only while a meta entity of the same id carries `ShopProduct`.
#pragma once

#include <string>
#include <vector>

#include "entities/fwd.h"
#include "ui/flying/reward_data.h"

namespace kivo {

struct CostData;
struct FunctionData;

// One price of a product: which pack, and which of that pack's alternatives.
struct ShopPrice {
  int pack = -1;
  int index = -1;
  bool operator==(const ShopPrice&) const = default;
};

namespace ShopExtensions {

// The last alternative that the player can pay without diamonds, or else the last of all.
ShopPrice GetShopCurrencyCost(const ConfigEntity& product, int pack);
// The same for the largest pack that can be paid without diamonds, or else for the smallest.
ShopPrice GetShopCurrencyCost(const ConfigEntity& product);
const CostData& CostOf(const ConfigEntity& product, ShopPrice price);
bool IsKey(const std::string& currencyId);

int PurchaseCount(const std::string& productId);       // over the player's lifetime
bool CanPurchaseProduct(const ConfigEntity& product);  // asks the purchase limit alone
bool IsOnOffer(const ConfigEntity& product);
bool HasFreePurchase(const ConfigEntity& product);

// Both run the product's content without granting anything. The list holds currencies, then birds, then boxes.
FunctionData PreviewContent(const ConfigEntity& product);
std::vector<RewardEntry> GetProductRewards(const ConfigEntity& product);

int GetUnlockLevel();
bool IsUnlocked();
// Does nothing before the shop is unlocked.
void OpenShopPopup(const std::string& source, const std::string& focus);

// Tells the player, where they tapped, that they cannot pay in this currency.
void ShowNotEnough(const std::string& currencyId);
// Says that the diamonds are lacking, then opens the shop on them for `source`.
void OfferDiamonds(const std::string& source);
// True when the diamonds cover the price; otherwise offers them.
bool RequireDiamonds(double price, const std::string& source);

void AddOfflineTime(float seconds);

}  // namespace ShopExtensions
}  // namespace kivo
