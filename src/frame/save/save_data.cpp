/*
 * Ties the members of each save record to the names they are stored under, one Describe for each
 * type. The Create methods fill the same members from the running game, so a member added there
 * needs its line here too. The shop's record has no stamp of its own, as it lies within the meta
 * record.
 */
#include "frame/save/save_data.h"

namespace kivo {

void GameSaveData::Describe(Class<GameSaveData>& c) {
  c.Field("appVersion", &GameSaveData::appVersion);
  c.Field("date", &GameSaveData::date);
}

void BoardSaveData::Describe(Class<BoardSaveData>& c) {
  // Brings in appVersion and date, which the lines below do not name.
  c.Base<GameSaveData>();
  c.Field("objects", &BoardSaveData::objects);
  c.Field("activeOrders", &BoardSaveData::activeOrders);
  c.Field("collectables", &BoardSaveData::collectables);
  c.Field("sessionMetrics", &BoardSaveData::sessionMetrics);
}

void WorldSaveData::Describe(Class<WorldSaveData>& c) {
  c.Base<GameSaveData>();
  c.Field("worldId", &WorldSaveData::worldId);
  c.Field("plants", &WorldSaveData::plants);
  c.Field("butterflyEvent", &WorldSaveData::butterflyEvent);
  c.Field("warehouse", &WorldSaveData::warehouse);
  c.Field("playerLevel", &WorldSaveData::playerLevel);
  c.Field("xp", &WorldSaveData::xp);
}

void ShopData::Describe(Class<ShopData>& c) {
  c.Field("shopProducts", &ShopData::shopProducts);
  c.Field("dailyShop", &ShopData::dailyShop);
  // ShopData::Load takes the purchases from here, and an absent map loads as an empty one.
  c.Field("purchasedProducts", &ShopData::purchasedProducts);
}

void MetaSaveData::Describe(Class<MetaSaveData>& c) {
  c.Base<GameSaveData>();
  c.Field("currencies", &MetaSaveData::currencies);
  c.Field("metaFarm", &MetaSaveData::metaFarm);
  c.Field("buildings", &MetaSaveData::buildings);
  c.Field("birds", &MetaSaveData::birds);
  c.Field("sleepTracker", &MetaSaveData::sleepTracker);
  c.Field("boosters", &MetaSaveData::boosters);
  c.Field("plot", &MetaSaveData::plot);
  c.Field("producers", &MetaSaveData::producers);
  c.Field("inGameEvents", &MetaSaveData::inGameEvents);
  c.Field("dailyReward", &MetaSaveData::dailyReward);
  c.Field("purchasedProducts", &MetaSaveData::purchasedProducts);
  c.Field("offers", &MetaSaveData::offers);
  // Stays empty when the meta context has no stats at capture.
  c.Field("statsData", &MetaSaveData::statsData);
  c.Field("completedOrder", &MetaSaveData::completedOrder);
  c.Field("hasPermanentDoubleTap", &MetaSaveData::hasPermanentDoubleTap);
  c.Field("hasPermanentSeedSpawnDecrease", &MetaSaveData::hasPermanentSeedSpawnDecrease);
  c.Field("shopData", &MetaSaveData::shopData);
  // Create leaves this and the next three unset; they stay described so that the migration can
  // still find them in older records.
  c.Field("plants", &MetaSaveData::plants);
  c.Field("butterflyEvent", &MetaSaveData::butterflyEvent);
  c.Field("warehouse", &MetaSaveData::warehouse);
  c.Field("playerLevel", &MetaSaveData::playerLevel);
}

// No base here: RenovationSaveData does not derive from GameSaveData, so it carries neither
// version nor date.
void RenovationSaveData::Describe(Class<RenovationSaveData>& c) {
  c.Field("isCompleted", &RenovationSaveData::isCompleted);
  c.Field("unlockables", &RenovationSaveData::unlockables);
  c.Field("unlockeds", &RenovationSaveData::unlockeds);
}

}  // namespace kivo
