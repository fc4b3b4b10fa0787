/*
 * Reads and changes the item counts in the meta context's warehouse. The map is edited in place,
 * so both functions that write to it announce the change themselves.
 */
#include "meta/warehouse/warehouse_extensions.h"

#include "core/math.h"
#include "entities/contexts.h"

namespace kivo::WarehouseExtensions {
namespace {

OrderedMap<std::string, int>& Items() { return MetaCtx().warehouse().plants; }

void AnnounceChange() { MetaCtx().warehouseEntity()->NotifyWarehouseChanged(); }

}  // namespace

void AddToWarehouse(const std::string& id, int amount) {
  int& count = Items()[id];
  // Added as double, since two large ints could overflow before the cast limits the sum.
  count = SaturateCast<int>(static_cast<double>(count) + amount);
  AnnounceChange();
}

void SpendFromWarehouse(const std::string& id, int amount) {
  // The check also keeps [] from making an entry for an unknown item.
  if (HasInWarehouse(id, amount)) Items()[id] -= amount;
  AnnounceChange();
}

bool HasInWarehouse(const std::string& id, int amount) {
  const int* count = Items().Find(id);
  return count && *count >= amount;
}

int CountInWarehouse(const std::string& id) {
  const int* count = Items().Find(id);
  return count ? *count : 0;
}

}  // namespace kivo::WarehouseExtensions
