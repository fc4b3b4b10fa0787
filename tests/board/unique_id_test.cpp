// The ids of board entities, over the sessions that one save sees.
#include "board/game/unique_id.h"

#include <set>

#include "engine/object/random.h"
#include "entities/contexts.h"
#include "frame/save/database_service.h"
#include "frame/save/sqlite_database.h"
#include "meta/worlds/world_extensions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

constexpr uint64_t kSeed = 11;

// Every unique id that the boards of all worlds hold on the disk.
std::set<std::string> SavedBoardIds(const std::filesystem::path& folder) {
  std::set<std::string> ids;
  SqliteDatabase database(folder / DatabaseService::kFileName);
  for (const SqliteDatabase::Row& row :
       database.Execute(R"(select "Data" from "DatabaseItem" where "Key" like '%_board_data')")) {
    const Json board = Json::Parse(row.at(0));
    for (const char* list : {"objects", "activeOrders"}) {
      for (const Json& entity : board.At(list).Items()) ids.insert(entity.At("UniqueId").At("id").AsString());
    }
  }
  return ids;
}

// How the save lies between the sessions: as the game wrote it, or as a version before the worlds left it, the farm's
// board under its old key, which the start's check of the worlds' records does not read. The board is moved to the
// farm's world as the player's record is read, after that check.
struct Between {
  const char* save;
  std::vector<const char*> sql;
};

void PrintTo(const Between& between, std::ostream* out) { *out << between.save; }

const Between kBetween[] = {
    {"as the game wrote it", {}},
    {"as a version before the worlds left it",
     {R"(update "DatabaseItem" set "Key" = 'board_data' where "Key" = 'default_world_board_data')",
      R"(delete from "DatabaseItem" where "Key" = 'default_world_world_data')",
      R"(update "DatabaseItem" set "Data" = json_set("Data", '$.appVersion', '0.11.2', '$.playerLevel', 12)
         where "Key" = 'meta_data')"}},
};

void Visit(Driver& game, const std::string& world) {
  game.Console("enter_world " + world);
  game.WaitUntil(world, [&] { return MetaCtx().world().id == world && GameCtx().hasLevelSession(); });
  game.Wait(3);
}

// An id may have been drawn anywhere in the seed's numbers, so a draw starts at each of them in turn.
void ExpectNoneDrawn(const std::set<std::string>& saved, const char* where) {
  const RandomGenerator playing = EngineRandom();
  RandomGenerator replay(kSeed);
  for (int start = 0; start < 20'000; ++start, replay.Next()) {
    EngineRandom() = replay;
    if (saved.contains(NewUniqueId())) {
      ADD_FAILURE() << where << ", from the number " << start;
      break;
    }
  }
  EngineRandom() = playing;
}

class UniqueIdTest : public testing::TestWithParam<Between> {};

// A player's sessions share a seed now and then. The later one draws the same numbers again, but must not take an id
// that the earlier one left in the save, in the world that it plays or in another.
TEST_P(UniqueIdTest, ASessionOfTheSameSeedTakesNoIdThatTheSaveHoldsInAnyWorld) {
  TemporaryFolder folder;
  const DriverOptions options{.dataFolder = folder.Path(), .seed = kSeed};
  Driver first(options);
  first.Start();
  first.Console("player_level 12");
  Visit(first, "xmas_world");
  Visit(first, "default_world");
  first.Quit();
  const std::set<std::string> saved = SavedBoardIds(folder.Path());
  ASSERT_GT(saved.size(), 10u);
  {
    SqliteDatabase database(folder.Path() / DatabaseService::kFileName);
    for (const char* sql : GetParam().sql) database.Execute(sql);
  }

  Driver second(options);
  second.Start();
  ExpectNoneDrawn(saved, "in the farm's world");
  // The farm's board is gone from the game, and its ids with it, but for those kept from new ones.
  Visit(second, "xmas_world");
  ExpectNoneDrawn(saved, "in the fair's world");
  second.Quit();
}

INSTANTIATE_TEST_SUITE_P(Saves, UniqueIdTest, testing::ValuesIn(kBetween));

}  // namespace
}  // namespace kivo
