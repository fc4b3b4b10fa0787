/*
 * Carries out shop purchases from request entities: it checks the offer and the balance, takes the
 * price, runs the product's content functions, records the purchase and sends the rewards flying.
 * Requests paid with keys are merged, so that equal ones are bought as one batch; all others are
 * bought singly. The run data filled while granting is what the presentation reads.
 */
#include "shop/purchases/purchase_system.h"

#include "frame/config/config_manager.h"
#include "frame/script/function_data.h"
#include "frame/util/dbg.h"
#include "meta/currency/currency_extensions.h"
#include "shop/catalogue/shop_extensions.h"
#include "shop/rewards/reward_functions.h"
#include "shop/rewards/reward_helper.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

// One or more purchases of the same product at the same price, paid for together.
struct Batch {
  ConfigEntityRef product;
  ShopPrice price;
  Vec2 from;  // where the rewards take off
  int size = 1;

  const std::string& ProductId() const { return product->uniqueId().id; }
  // The cost of a single purchase, not of the whole batch.
  const CostData& Cost() const { return ShopExtensions::CostOf(*product, price); }
};

// With a pack of 3 and a batch of 2, an ordinary function runs 6 times, while a box function runs
// 3 times and reads the 2 from the arguments. All runs add to the same data.
FunctionData Grant(const Batch& batch) {
  FunctionData run{.source = "shop", .item = batch.ProductId()};
  run.args["currency_id"] = batch.Cost().currencyId;
  run.args["purchase_amount"] = batch.size;
  for (int item = 0; item < batch.price.pack; ++item) {
    for (const ScriptFunction& function : batch.product->shopProductConfig().contentFunctions) {
      // A box reads "purchase_amount" and opens the whole batch at once.
      const int times = dynamic_cast<const AddBoxKivoScriptFuntion*>(function.get()) ? 1 : batch.size;
      for (int i = 0; i < times; ++i) function->Execute(&run);
    }
  }
  return run;
}

void Record(const ConfigEntity& product) {
  MetaContext& meta = MetaCtx();
  meta.purchasedProducts().products[product.uniqueId().id].push_back(DateTime::UtcNow());
  meta.purchasedProductsEntity()->NotifyPurchasedProductsChanged();

  const MetaEntityRef offer = meta.GetEntityWithUniqueId(product.uniqueId().id);
  // A product without an offer entity is still recorded above, but has no counter to raise or
  // entity to remove.
  if (!offer) return;
  if (offer->hasTimedPurchaseCounter()) offer->ReplaceTimedPurchaseCounter(offer->timedPurchaseCounter().value + 1);
  // Comes last, as the offer cannot be used once destroyed.
  if (!ShopExtensions::CanPurchaseProduct(product)) offer->Destroy();
}

void Present(FunctionData& granted, Vec2 from) {
  for (const auto& [currency, amount] : granted.Currencies())
    FlyingObjectHelper::CreateCurrencyFlyingObjects(from, currency, static_cast<float>(amount));
  for (const auto& [bird, pieces] : granted.Birds()) FlyingObjectHelper::CreateBirdFlyingObjects(from, bird);
  RewardHelper::CheckBirdsAfterReward(granted.Birds());
}

void Purchase(const Batch& batch) {
  Dbg::Log(fmt::format("productId:{0} purchaseAmount:{1}", batch.ProductId(), batch.size));
  if (!ShopExtensions::IsOnOffer(*batch.product)) return;

  const auto& [currency, unitPrice] = batch.Cost();
  // A free purchase takes one unit off the batch: 3 at 10 each cost 20, and a single one costs 0.
  const double price = unitPrice * (batch.size - (ShopExtensions::HasFreePurchase(*batch.product) ? 1 : 0));
  // Nothing has changed up to here, so a refused purchase leaves no trace.
  if (price > 0 && !CurrencyExtensions::CanAfford(currency, price)) return;

  CurrencyExtensions::SpendCurrency(currency, price, CurrencyEventData{"shop", batch.ProductId()});
  // Must run before Record, because GetBirdChestRarityKSF adds one to the purchases recorded so
  // far.
  FunctionData granted = Grant(batch);
  Record(*batch.product);
  Present(granted, batch.from);
}

// Equal means the same product, pack and price index; the batch keeps the take-off point of its
// first request.
void Merge(std::vector<Batch>& batches, const Batch& single) {
  const auto like = std::ranges::find_if(batches, [&](const Batch& batch) {
    return batch.ProductId() == single.ProductId() && batch.price == single.price;
  });
  if (like == batches.end())
    batches.push_back(single);
  else
    ++like->size;
}

}  // namespace

void PurchaseCurrencyShopProductSystem::Execute(const MetaEntities& requests) {
  std::vector<Batch> singles, keyBatches;
  for (MetaEntity& request : requests) {
    // Copies the request's values, since the entity is destroyed on the next line.
    const auto [productId, pack, index, from] = request.purchaseCurrencyShopProduct();
    request.Destroy();
    const Batch single{ConfigManager::GetConfig(productId), {pack, index}, from};
    if (ShopExtensions::IsKey(single.Cost().currencyId))
      Merge(keyBatches, single);
    else
      singles.push_back(single);
  }

  // Each single is checked against the balance left by the one before. Two equal key requests
  // around a gold one become the gold purchase first, then one key batch of 2.
  for (const Batch& single : singles) Purchase(single);
  for (const Batch& batch : keyBatches) {
    Dbg::Log(fmt::format("ProductId:{0} Amount:{1}", batch.ProductId(), batch.size));
    Purchase(batch);
  }
}

}  // namespace kivo
