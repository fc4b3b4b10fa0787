/*
 * Formats play figures for the developer console and for a shared file. The rows for each level
 * and the lifetime totals come from the meta context's stats, the session's counts from the game
 * context's level session, and the session index and durations from the analytics service.
 */
#include "services/game/play_statistics.h"

#include "core/app_info.h"
#include "core/files.h"
#include "core/singleton.h"
#include "devtools/console/kivo_console.h"
#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/services/app_services.h"
#include "meta/currency/currency_extensions.h"
#include "platform/share_sheet.h"
#include "services/app/analytics/analytics.h"

namespace kivo::PlayStatistics {
namespace {

// The row of dashes closes each text, so PrintStats puts one after every level.
void Print(const std::string& text) {
  KivoConsole::Logger().Log(text);
  KivoConsole::Logger().Log(std::string(48, '-'));
}

// Ticks since 1601, as file systems count.
int64_t FileTime(DateTime time) { return (time - DateTime::FromCivil({.year = 1601})).ticks; }

// Month before day, padded with zeros: month 3, day 9 starts the text with "03/09/".
std::string GeneralFormat(DateTime time) {
  const CivilTime t = time.Civil();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

}  // namespace

void PrintStats() {
  for (const auto& [level, row] : MetaCtx().stats().data.levelDict) {
    Print(fmt::format("Lvl: {0} CompletedOrder: {1} TotalCompletedOrder: {2} Time: {3:.2f}", row.levelId,
                      row.completedOrderCount, row.totalCompletedOrderCount, row.duration));
  }
}

void PrintSessionInfo() {
  const IAnalyticsService& analytics = AppServices::Analytics();
  const Metrics& session = GameCtx().levelSession().metrics;
  Print(
      fmt::format("SessionIndex: {} \nSessionDuration: {} \nCompletedOrder:: {} \nPlantSpawned: {} \n"
                  "GoldGained: {} \nGoldSpent: {} \nCompletedButterflyChallenge: {} \n",
                  analytics.GetSessionIndex(), analytics.GetSessionDuration(), session.completedOrder,
                  session.plantSpawned, session.goldGained, session.goldSpent, session.completedButterflyChallenges));
}

// Level and XP are read as they stand now, while orders, gold and challenges are running totals
// from the stats.
void PrintLifetimeStats() {
  const IAnalyticsService& analytics = AppServices::Analytics();
  const StatsData& stats = MetaCtx().stats().data;
  Print(
      fmt::format("SessionIndex: {} \nTotalDuration: {} \nPlayerLevel: {} \nPlayerXp: {} \nCompletedOrder: {} \n"
                  "GoldGained: {} \nGoldSpent: {} \nCompletedButterflyChallenge: {} \n",
                  analytics.GetSessionIndex(), analytics.GetTotalDuration(), MetaCtx().playerLevel().currentLevel,
                  CurrencyExtensions::GetCurrency(Constants::Currency::XP), stats.completedOrderAmount,
                  stats.totalGoldCollected, stats.totalGoldSpent, stats.completedButterflyChanges));
}

void ExportStats() {
  std::string table = "Level, CompletedOrder, TotalCompletedOrder, Time\n";
  for (const auto& [level, row] : MetaCtx().stats().data.levelDict) {
    // This format ignores the locale, so the decimal mark is a point and cannot be taken for a
    // column break: 12.5 is written as 12.50.
    table += fmt::format("{}, {}, {}, {:.2f}\n", row.levelId, row.completedOrderCount, row.totalCompletedOrderCount,
                         row.duration);
  }

  const AppInfo& app = Singleton<AppInfo>();
  // One reading serves both the file name and the caption, so the two agree; the caption is
  // therefore in UTC and not in the player's local time.
  const DateTime now = DateTime::UtcNow();
  const std::filesystem::path file = app.dataPath / fmt::format("LevelStats{}.csv", FileTime(now));
  // The file has to be on disk before the share sheet is given its path. With no levels recorded
  // it holds just the heading row.
  WriteFile(file, table);
  ShareFile(file, app.productName + "-LevelStats", GeneralFormat(now));
}

}  // namespace kivo::PlayStatistics
