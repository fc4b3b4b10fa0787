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

void Visit(Driver& game, const std::string& world) {
  game.Console("enter_world " + world);
  game.WaitUntil(world, [&] { return MetaCtx().world().id == world && GameCtx().hasLevelSession(); });
  game.Wait(3);
}

// A player's sessions share a seed now and then. The later one draws the same numbers again, but must not take an id
// that the earlier one left in the save, in the world that it plays or in another.
TEST(UniqueIdTest, ASessionOfTheSameSeedTakesNoIdThatTheSaveHoldsInAnyWorld) {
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

  Driver second(options);
  second.Start();
  // An id may have been drawn anywhere in the seed's numbers, so a draw starts at each of them in turn.
  const RandomGenerator playing = EngineRandom();
  RandomGenerator replay(kSeed);
  for (int start = 0; start < 20'000; ++start, replay.Next()) {
    EngineRandom() = replay;
    ASSERT_FALSE(saved.contains(NewUniqueId())) << "from the number " << start;
  }
  EngineRandom() = playing;
  Visit(second, "xmas_world");
  second.Quit();
}

}  // namespace
}  // namespace kivo
