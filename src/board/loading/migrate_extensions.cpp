/*
 * Brings saves written by earlier versions up to the present game. MigrateToV14 splits the old
 * save into records for the default world and its board, which keep the old version;
 * MigrateBeforeWorldInit compares a record's version with a table and runs the steps it is behind
 * on; MigrateBoard starts pending bird upgrades. Besides the world record, the steps change
 * currencies, tutorial flows and the plot, which live outside it.
 */
#include "board/loading/migrate_extensions.h"

#include "board/birds/bird_extensions.h"
#include "core/app_info.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/save/save_keys.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "meta/currency/currency_extensions.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo::MigrateExtensions {
namespace {

using namespace Constants::Currency;
using Constants::World::DEFAULT_WORLD;

constexpr int kOldTopLevel = 115;
constexpr int kOldLastPlot = 5;
constexpr int kOldBirdLessonsEnd = 24;

// Empty when it is not dotted numbers. Lists compare as versions do: "0.14" is before "0.14.0".
std::vector<int64_t> ParseVersion(std::string_view text) {
  std::vector<int64_t> numbers;
  for (const std::string_view piece : Split(text, '.')) {
    const std::optional<int64_t> number = ParseInteger(piece);
    // One bad piece discards the whole list. IsOlder takes an empty list as not older, so a record
    // with an unreadable version runs no version step.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

bool IsOlder(const GameSaveData& record, std::string_view version) {
  const std::vector<int64_t> written = ParseVersion(record.appVersion);
  // Compares number by number: "0.9.2" is before "0.10.0" because 9 < 10, where comparing the
  // texts would say the opposite.
  return !written.empty() && written < ParseVersion(version);
}

void LogCheck(const GameSaveData& record) {
  Dbg::Log(fmt::format("Migration check loaded version is {0}, new Version:{1}", record.appVersion,
                       Singleton<AppInfo>().version),
           "00BFFF");
}

MetaGroup OwnedBirds() { return MetaCtx().GetGroup(MetaMatcher::AllOf(MetaMatcher::Bird).NoneOf(MetaMatcher::Locked)); }

// A player who is past a feature's introduction is not given it.
void SkipLesson(const WorldSaveData& record, const char* flowId, int unlockLevel) {
  if (record.playerLevel >= unlockLevel) GameServices::Tutorial().SetFlowCompleted(flowId);
}

void MigrateMetaDataToV0_10_0(WorldSaveData& record) {
  // Dropped for whichever world the record belongs to, while the lessons below go by the default
  // world's level alone.
  record.butterflyEvent.reset();
  if (record.worldId != DEFAULT_WORLD) return;
  SkipLesson(record, "seed_rain_booster", ConfigCtx().seedRainConfig().unlockLevel);
  SkipLesson(record, "double_seed_booster", ConfigCtx().doubleSeedConfig().unlockLevel);
  SkipLesson(record, "lucky_seed_booster", ConfigCtx().luckySeedConfig().unlockLevel);
}

void MigrateMetaDataToV0_12_0(WorldSaveData& record) {
  record.butterflyEvent.reset();
  if (record.worldId != DEFAULT_WORLD) return;
  SkipLesson(record, "chest_open", BirdExtensions::GetBirdUnlockLevel());
  // Goes on only for a player who owns a bird and is at level 24 or lower.
  if (OwnedBirds().Empty() || record.playerLevel > kOldBirdLessonsEnd) return;
  for (const char* flowId : {"seed_bird", "unlock_bird", "wake_up_bird"})
    GameServices::Tutorial().SetFlowCompleted(flowId);
}

void MigrateMetaDataToV0_13_0(WorldSaveData& record) {
  if (record.worldId == DEFAULT_WORLD) SkipLesson(record, "shop_open", ConfigCtx().shopConfig().unlockLevel);
}

// The plot is shared, and the default world is always loaded first: once is enough.
void MigrateMetaDataToV0_15_0(WorldSaveData& record) {
  MetaEntity& plot = *MetaCtx().plotEntity();
  if (record.worldId == DEFAULT_WORLD && plot.level().value == kOldLastPlot) plot.piece().value = 0;
}

void MigrateMetaDataToV0_17_0(WorldSaveData& record) {
  using namespace CurrencyExtensions;
  // With 3 rich plants and 4 double seeds this leaves 7 and 0. As the source is emptied, a repeat
  // for another world's record adds nothing more.
  SetCurrency(RICH_PLANTS, GetCurrency(RICH_PLANTS) + GetCurrency(DOUBLE_SEED));
  SetCurrency(DOUBLE_SEED, 0);
  SkipLesson(record, "rich_plants_booster", ConfigCtx().richPlantsConfig().unlockLevel);
}

struct WorldStep {
  std::string_view before;
  void (*migrate)(WorldSaveData&);
};

// Oldest first, so that later steps build on earlier ones. A record from 0.12.0 skips the first
// two rows, as it is not before either version, and runs the other three.
constexpr WorldStep kWorldSteps[] = {
    {"0.10.0", MigrateMetaDataToV0_10_0}, {"0.12.0", MigrateMetaDataToV0_12_0}, {"0.13.0", MigrateMetaDataToV0_13_0},
    {"0.15.0", MigrateMetaDataToV0_15_0}, {"0.17.0", MigrateMetaDataToV0_17_0},
};

// One level in each pass, since an upgrade is a request that a system has to carry out.
Routine CheckBirdUpgrade() {
  // A bird can gain at most ten levels this way, with three frames after each pass for the request
  // to be carried out.
  constexpr int kPasses = 10, kFramesBetween = 3;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (MetaEntity& bird : OwnedBirds()) {
      bird.setNewBird(false);
      if (BirdExtensions::CanUpgradeBird(bird.uniqueId().id)) bird.setUpgrade(true);
    }
    for (int frame = 0; frame < kFramesBetween; ++frame) co_await NextFrame();
  }
}

// As it is: the save service would stamp it with the present version, and the world's steps would not run.
void Store(const std::string& key, const auto& record) { AppServices::Persistence().Set(key, ToJson(record), false); }

}  // namespace

void MigrateToV14(const MetaSaveData& record) {
  // An existing default world record means that the split was already made, and making it again
  // would overwrite that world's progress.
  if (!IsOlder(record, "0.14.0") || GameServices::Save().LoadWorld(DEFAULT_WORLD)) return;
  Dbg::Log("Migrate to world change version(14)", "FFA500");
  MetaCtx().stats().data.defaultWorldLevel = record.playerLevel;
  // Has to come before the Store below, which writes the current XP: from level 115 on, the world
  // record starts with 0.
  if (record.playerLevel >= kOldTopLevel) CurrencyExtensions::SetCurrency(XP, 0);
  Store(SaveService::WorldKey(DEFAULT_WORLD),
        WorldSaveData{record, DEFAULT_WORLD, record.plants, record.butterflyEvent, record.warehouse, record.playerLevel,
                      CurrencyExtensions::GetCurrency(XP)});
  if (std::optional<BoardSaveData> board = GameServices::Save().Load<BoardSaveData>(SaveKeys::kOldBoard)) {
    // Assigns just the base part, so the board takes over the main save's version and keeps its
    // own contents.
    static_cast<GameSaveData&>(*board) = record;
    Store(SaveService::BoardKey(DEFAULT_WORLD), *board);
  }
}

void MigrateBeforeWorldInit(WorldSaveData& record) {
  LogCheck(record);
  if (!IsOlder(record, Singleton<AppInfo>().version)) return;
  for (const auto& [before, migrate] : kWorldSteps) {
    if (!IsOlder(record, before)) continue;
    Dbg::Log("MigrateMetaDataToV" + ReplaceAll(before, ".", "_"));
    migrate(record);
  }
}

void MigrateBoard(const BoardSaveData& record) {
  LogCheck(record);
  // Started whatever the version of the board passed in, since the record serves the log alone.
  AppServices::EngineHost().AttachRoutine(CheckBirdUpgrade());
}

}  // namespace kivo::MigrateExtensions
