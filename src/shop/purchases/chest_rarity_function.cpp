/*
 * Picks the odds row that fits the number of the current purchase, then draws a rarity from it by
 * weight.
 */
#include "shop/purchases/chest_rarity_function.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/script/function_data.h"
#include "frame/util/dbg.h"
#include "frame/util/random_utils.h"
#include "shop/catalogue/shop_extensions.h"

namespace kivo {

Value GetBirdChestRarityKSF::Execute(FunctionData* data) const {
  if (!data || data->item.empty()) {
    Dbg::LogError(data ? "GetItemChestRarity function data doesn't contain product id (FunctionData.item)."
                       : "Calling GetItemChestRarity without function data.");
    return ItemRarity::Common;
  }

  const std::string id = definition.GetValue(data);
  const auto& rows = ConfigManager::GetConfig(id)->itemChestConfig().weightMap;
  // Earlier purchases plus this one, which is recorded only after its contents are granted.
  const int purchase = ShopExtensions::PurchaseCount(data->item) + 1;
  int chosen = -1;
  // If several intervals divide the number, the last one visited wins; if none does, -1 selects
  // the general row.
  for (const auto& [interval, odds] : rows) {
    if (interval >= 1 && purchase % interval == 0) chosen = interval;
  }
  data->GetReturnData<std::string>(kDefinitionKey) = id;
  return DictionaryExtensions::GetWeightedRandom(rows.At(chosen));
}

}  // namespace kivo
