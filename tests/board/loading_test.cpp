// Saves that the present game would not write: those of old versions, and those that its configuration has outgrown.
#include <sqlite3.h>

#include "board/birds/bird_extensions.h"
#include "board/field/board_extensions.h"
#include "board/movement/move_extensions.h"
#include "core/log.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/level/player_level_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_service.h"
#include "support/game_test.h"
#include "support/growth.h"

namespace kivo {
namespace {

using CurrencyExtensions::GetCurrency;

class LoadingTest : public GameTest {
 protected:
  // Quits, changes the save file, and starts again.
  void RestartWith(const std::string& sql) {
    // The game is closed before the edit so that it can't write over the changed rows, and the new
    // launch has to read them from the disk.
    game.Quit();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((game.DataFolder() / "gameDB").c_str(), &database), SQLITE_OK);
    // EXPECT rather than ASSERT, so that a failing statement still reaches the close and the
    // restart.
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    game.Launch();
    game.Start();
  }

  // The key is matched by its ending. `members` goes into json_set as SQL text, in pairs of a path
  // and a value, so texts in it need their own quotes.
  static std::string Set(std::string_view key, std::string_view members) {
    return fmt::format("UPDATE DatabaseItem SET Data = json_set(Data, {}) WHERE Key LIKE '%{}';", members, key);
  }

  // The json() call makes the warehouse an object; without it json_set would store the braces as a
  // plain string.
  static constexpr char kBeforeWorlds[] =
      R"('$.appVersion', '0.11.2', '$.playerLevel', 9, '$.warehouse', json('{"zu_wheat": 33}'))";
};

TEST_F(LoadingTest, ASaveFromBeforeThereWereWorldsBecomesTheDefaultWorld) {
  game.Console("add_currency double_seed 2");
  game.Console("add_currency rich_plants 1");
  // With the default world's rows gone, the level and the barn can only come from the player's
  // record. The next test keeps those rows, and there the level of 15 wins over the 9 written
  // here.
  RestartWith(Set("meta_data", kBeforeWorlds) + "DELETE FROM DatabaseItem WHERE Key LIKE '%default_world%';");
  EXPECT_EQ(MetaCtx().playerLevel().currentLevel, 9);
  EXPECT_EQ(WarehouseExtensions::CountInWarehouse("zu_wheat"), 33);
  // The 2 double_seed are added to the 1 rich_plants, which makes 3 and leaves none of the former.
  EXPECT_EQ(GetCurrency("rich_plants"), 3);
  EXPECT_EQ(GetCurrency("double_seed"), 0);
  EXPECT_TRUE(GameServices::Tutorial().IsFlowCompleted("shop_open"));
  EXPECT_FALSE(GameServices::Tutorial().IsFlowCompleted("seed_bird"));
}

TEST_F(LoadingTest, AnOldMetaRecordDoesNotOverwriteAWorldThatExists) {
  game.Console("player_level 15");
  RestartWith(Set("meta_data", kBeforeWorlds));
  EXPECT_EQ(MetaCtx().playerLevel().currentLevel, 15);
}

TEST_F(LoadingTest, ABirdTakesTheSlotThatARetiredBirdLeft) {
  const auto bird = [](const char* name) { return ConfigManager::GetMetaEntity(fmt::format("qm_bird_{}", name)); };
  // The order matters: robin, duck and owl take the slots 0, 1 and 2.
  for (const char* name : {"robin", "duck", "owl"}) {
    game.Console(fmt::format("unlock_bird qm_bird_{}", name));
    game.Frames(2);
  }
  BirdExtensions::AddBirdPiece("qm_bird_parrot", 1);
  // Renames the duck throughout the save to a bird that the configuration no longer has. The owl
  // must stay in slot 2 rather than move up, which leaves slot 1 as the gap for the parrot.
  RestartWith("UPDATE DatabaseItem SET Data = replace(Data, 'qm_bird_duck', 'qm_bird_dodo');");
  game.Frames(2);
  EXPECT_EQ(bird("owl")->equipped().slotIndex, 2);
  EXPECT_EQ(bird("parrot")->equipped().slotIndex, 1);
  EXPECT_TRUE(BirdExtensions::GetBirdGameEntity("qm_bird_parrot"));
}

TEST_F(LoadingTest, FramesOfNoTimeLeaveNothingInTheSaveThatCannotBeRead) {
  game.Console("timescale 0");
  GameEntity& plant = *BoardGameContextExtensions::BoardPlants().First();
  // A move of no duration has to arrive even though no game time passes.
  MoveExtensions::AddMove(plant, {1, -2, 0}, 0, EaseType::Lerp);
  game.Frames(3);
  EXPECT_EQ(Vec2(plant.position().value), Vec2(1, -2));
  // A rate taken over no time is not a finite number, and a null in its place could not be read
  // back as one. The restart then puts the save to the test.
  EXPECT_THAT(ToJson(BoardSaveData::Create()).Dump(), testing::Not(testing::ContainsRegex("FPS\":null|Fps\":null")));
  game.Restart();
}

TEST_F(LoadingTest, TheLastLevelGrowsTheBoardAtOnce) {
  // Starts a session one level below the last, so that the final step happens while the game runs.
  // The limit and size it leads to are then compared with those that a fresh load arrives at.
  game.Console(fmt::format("player_level {}", PlayerLevelHelper::GetTotalLevel() - 1));
  game.Restart();
  game.Console("level_up 1");
  game.Wait(1);
  const int limit = GameCtx().boardLimit().amount;
  const Vec2 size = GameCtx().board().size;
  game.Restart();
  EXPECT_EQ(GameCtx().boardLimit().amount, limit);
  EXPECT_EQ(GameCtx().board().size, size);
}

// Loads the world again from its record, with a barn of `kinds` kinds that name nothing, as a later version could leave
// them: each is left out and noted.
double SecondsToLoadABarnOfUnknownKinds(int kinds) {
  // The record is written first so that there is a current one to take apart and refill.
  GameServices::Save().SaveWorld(false);
  const std::string key = SaveService::WorldKey(MetaCtx().world().id);
  Json record = Json::Parse(AppServices::Persistence().GetText(key).value());
  Json& stock = record["warehouse"] = Json::Object();
  for (int kind = 0; kind < kinds; ++kind) stock.Members().push_back({fmt::format("kind_{}", kind), 1});
  AppServices::Persistence().SetText(key, record.Dump(), false);
  WorldHelper::UnloadWorld();
  // Only LoadWorld lies between the two readings, so preparing the record and unloading the old
  // world don't count.
  const double start = ThreadSeconds();
  WorldHelper::LoadWorld(MetaCtx().world().id);
  const double seconds = ThreadSeconds() - start;
  // Confirms that the unknown kinds were really dropped, since the time would otherwise measure
  // something else.
  EXPECT_FALSE(MetaCtx().warehouse().plants.Contains("kind_0"));
  return seconds;
}

// Leaving out each kind by itself, with the map moved and indexed again each time, gave 74 here.
TEST_F(LoadingTest, ABarnOfEightTimesAsManyUnknownKindsTakesAboutEightTimesAsLongToLoad) {
  // The log is shared by the whole process, so the echo is turned on again for the tests that
  // follow.
  Singleton<LogStream>().echo = false;  // a warning for each kind
  // Work that grows in step with the kinds gives a ratio near 8, while work that grows with their
  // square gives one near 64.
  EXPECT_LT(GrowthEightfold(4'000, SecondsToLoadABarnOfUnknownKinds), kMostGrowthEightfold);
  Singleton<LogStream>().echo = true;
}

}  // namespace
}  // namespace kivo
