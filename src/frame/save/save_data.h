// The save records. Field names are the stored member names, and an absent list differs from an empty one.
#pragma once

#include <optional>
#include <string>

#include "core/class.h"
#include "entities/components.h"
#include "frame/save/entity_serialization.h"

namespace kivo {

using SavedEntities = std::optional<ComponentMapList>;
using SavedPurchases = std::optional<OrderedMap<std::string, std::vector<DateTime>>>;
using SavedWarehouse = std::optional<OrderedMap<std::string, int>>;

// Base of every record: SaveService stamps it.
struct GameSaveData {
  static void Describe(Class<GameSaveData>& c);

  std::string appVersion;
  DateTime date;
};

// The board of one world.
struct BoardSaveData : GameSaveData {
  static void Describe(Class<BoardSaveData>& c);
  static BoardSaveData Create();

  SavedEntities objects;
  SavedEntities activeOrders;
  SavedEntities collectables;
  SavedEntities sessionMetrics;
};

// The progress in one world.
struct WorldSaveData : GameSaveData {
  static void Describe(Class<WorldSaveData>& c);
  static WorldSaveData Create();

  std::string worldId;
  SavedEntities plants;
  SavedEntities butterflyEvent;
  SavedWarehouse warehouse;
  int playerLevel = 0;
  double xp = 0;
};

// The shop's part of the meta record.
struct ShopData {
  static void Describe(Class<ShopData>& c);
  static ShopData Create();
  void Load() const;

  SavedEntities shopProducts;
  SavedEntities dailyShop;
  SavedPurchases purchasedProducts;
};

// What the player owns in all worlds.
struct MetaSaveData : GameSaveData {
  static void Describe(Class<MetaSaveData>& c);
  static MetaSaveData Create();

  SavedEntities currencies;
  SavedEntities metaFarm;
  SavedEntities buildings;
  SavedEntities birds;
  SavedEntities sleepTracker;
  SavedEntities boosters;
  SavedEntities plot;
  SavedEntities producers;
  SavedEntities inGameEvents;

  // Written, but not read back.
  Json dailyReward;
  SavedPurchases purchasedProducts;
  SavedEntities offers;

  std::optional<StatsData> statsData;
  int completedOrder = 0;
  bool hasPermanentDoubleTap = false;
  bool hasPermanentSeedSpawnDecrease = false;
  ShopData shopData;

  // Only records from before 0.14.0 have these; the migration moves them to the default world.
  SavedEntities plants;
  SavedEntities butterflyEvent;
  SavedWarehouse warehouse;
  int playerLevel = 0;
};

struct RenovationSaveData {
  static void Describe(Class<RenovationSaveData>& c);

  bool isCompleted = false;
  std::vector<std::string> unlockables;
  std::vector<std::string> unlockeds;
};

}  // namespace kivo
