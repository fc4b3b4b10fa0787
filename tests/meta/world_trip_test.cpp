#include "core/codec.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/save/database_service.h"
#include "frame/save/save_data.h"
#include "frame/save/save_service.h"
#include "frame/save/sqlite_database.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "support/game_test.h"

namespace kivo {
namespace {

constexpr const char* kFarm = "default_world";
constexpr const char* kWinter = "xmas_world";

using Records = std::map<std::string, Json>;

// The release build ends the game in every frame of the trip; under the sanitizers, which look for other faults and
// run many times slower, every fifth frame will do.
#ifdef __SANITIZE_ADDRESS__
constexpr int kFrameStep = 5;
#else
constexpr int kFrameStep = 1;
#endif

// The parts of a record that are the same in memory and on disk: the stamp is added on writing.
Json Unstamped(Json record) {
  record.Erase("appVersion");
  record.Erase("date");
  return record;
}

// What nobody touches changes all the same while time passes.
Json Timeless(Json value) {
  if (value.IsArray()) {
    for (Json& item : value.Items()) item = Timeless(std::move(item));
  } else if (value.IsObject()) {
    for (Json::Member& member : value.Members())
      member.value = member.name == "timer" ? Json() : Timeless(std::move(member.value));
  }
  return value;
}

std::vector<std::string> Ids(const Json& entities) {
  std::vector<std::string> ids;
  for (const Json& entity : entities.Items()) ids.push_back(entity.At("UniqueId").At("id").AsString());
  return ids;
}

bool HasWorld() { return WorldHelper::IsWorldLoaded() && GameCtx().hasLevelSession(); }

// A world's two records as a save would write them now, or nothing while no world is loaded.
Records WorldRecords() {
  if (!HasWorld()) return {};
  const std::string& world = MetaCtx().world().id;
  return {{SaveService::BoardKey(world), Unstamped(ToJson(BoardSaveData::Create()))},
          {SaveService::WorldKey(world), Unstamped(ToJson(WorldSaveData::Create()))}};
}

bool IsChanging() { return !MetaCtx().GetGroup(MetaMatcher::SwitchWorld).Empty() || !HasWorld(); }

// A real board with something of everything that a world or the worlds together keep: a bird that flies, plants that
// grow, a workshop at work, stock with products in it, and a plot piece.
class WorldTripTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.Console("player_level 7");
    game.Console("unlock_bird qm_bird_bluebird");
    MetaEntity& bakery = *ConfigManager::GetMetaEntity("qm_bakery");
    bakery.setEstablished(true);
    bakery.ReplaceProduce({{"qm_product_bread", 0}, {"qm_product_bread", 0}});
    WarehouseExtensions::AddToWarehouse("zu_wheat", 30);
    WarehouseExtensions::AddToWarehouse("qm_product_bread", 2);
    MetaCtx().plotEntity()->ReplacePiece(3);
    game.Restart();
    game.Wait(4);
    for (const char* world : {kFarm, kWinter})
      firstPlants_[world] = WorldHelper::GetWorldConfigEntity(world).worldConfig().plants.at(0);
  }

  Records OnDisk() const {
    Records records;
    SqliteDatabase database(game.DataFolder() / DatabaseService::kFileName);
    for (const SqliteDatabase::Row& row : database.Execute(R"(select "Key", "Data" from "DatabaseItem")"))
      records[row.at(0)] = Unstamped(Json::Parse(row.at(1)));
    return records;
  }

  // What the records hold of one thing, one per world and one for the worlds together.
  double Stock(const Records& records, const std::string& world) const {
    const auto found = records.find(SaveService::WorldKey(world));
    if (found == records.end()) return 0;
    const Json* count = found->second.At("warehouse").Find(firstPlants_.at(world));
    return count ? count->AsDouble() : 0;
  }
  static double Diamonds(const Records& records) {
    for (const Json& purse : records.at(SaveService::kMetaKey).At("currencies").Items())
      if (purse.At("UniqueId").At("id").AsString() == "diamond") return purse.At("Currency").At("amount").AsDouble();
    throw Error("no diamonds in the save");
  }

  // To the winter world and straight back, as a double tap on the worlds button asks; `frames` of it, then the end.
  // While a world is still shown the player goes on earning: a plant into its barn and a diamond for all worlds.
  // Gives the records of each world as they were in the last frame in which it was there. A killed game does not save
  // at its end.
  Records TripAndQuit(int frames, int* framesToGoAndComeBack = nullptr, bool killed = false) {
    Records last = WorldRecords();
    WorldHelper::EnterWorld(kWinter);
    WorldHelper::EnterWorld(kFarm);
    int frame = 0;
    for (; frame < frames || (framesToGoAndComeBack && IsChanging()); ++frame) {
      if (HasWorld()) {
        WarehouseExtensions::AddToWarehouse(WorldHelper::GetCurrentWorldPlants().at(0), 1);
        CurrencyExtensions::AddCurrency("diamond", 1);
        for (auto& [key, record] : WorldRecords()) last[key] = std::move(record);
      }
      game.Frames();
      for (auto& [key, record] : WorldRecords()) last[key] = std::move(record);
    }
    if (framesToGoAndComeBack) *framesToGoAndComeBack = frame;
    if (killed) GameServices::Save().SetGameLaunched(false);
    game.Quit();
    return last;
  }

  // Whatever was saved last, the barns hold exactly what the diamonds say was earned there.
  void ExpectRecordsThatAgree(const Records& start, const Records& saved) const {
    const double earned = Diamonds(saved) - Diamonds(start);
    ASSERT_EQ(earned, Stock(saved, kFarm) - Stock(start, kFarm) + Stock(saved, kWinter) - Stock(start, kWinter));
  }

 private:
  std::map<std::string, std::string> firstPlants_;
};

TEST_F(WorldTripTest, AWorldChangeAndTheWayBackLoseNothingWhicheverFrameTheGameEndsIn) {
  ASSERT_FALSE(GameCtx().GetGroup(GameMatcher::Bird).Empty());
  const Json before = Timeless(WorldRecords().at(SaveService::BoardKey(kFarm)));
  ASSERT_FALSE(before.At("objects").Items().empty());
  const Json meta = Unstamped(ToJson(MetaSaveData::Create()));
  int framesThereAndBack = 0;
  TripAndQuit(0, &framesThereAndBack);
  ASSERT_GT(framesThereAndBack, 60);

  Records saved = OnDisk();
  const Json after = Timeless(saved.at(SaveService::BoardKey(kFarm)));
  EXPECT_EQ(after.At("activeOrders").Dump(), before.At("activeOrders").Dump());
  EXPECT_THAT(Ids(after.At("objects")), testing::IsSupersetOf(Ids(before.At("objects"))));
  for (const char* kept : {"producers", "plot", "buildings", "metaFarm"}) {
    EXPECT_EQ(Timeless(saved.at(SaveService::kMetaKey).At(kept)).Dump(), Timeless(meta.At(kept)).Dump()) << kept;
  }
  const Json& warehouse = saved.at(SaveService::WorldKey(kFarm)).At("warehouse");
  EXPECT_GE(warehouse.At("zu_wheat").AsInteger(), 30);
  EXPECT_EQ(warehouse.At("qm_product_bread").AsInteger(), 2);

  for (int lastFrame = 0; lastFrame <= framesThereAndBack; lastFrame += kFrameStep) {
    SCOPED_TRACE(lastFrame);
    game.Launch();
    game.Start();
    const Records start = OnDisk();
    const Records last = TripAndQuit(lastFrame);
    saved = OnDisk();
    for (const auto& [key, record] : last) ASSERT_EQ(saved.at(key).Dump(), record.Dump()) << key;
    ExpectRecordsThatAgree(start, saved);
  }
}

TEST_F(WorldTripTest, AGameKilledInAnyFrameOfTheTripLeavesRecordsThatAgree) {
  int framesThereAndBack = 0;
  TripAndQuit(0, &framesThereAndBack);
  for (int lastFrame = 0; lastFrame <= framesThereAndBack; lastFrame += kFrameStep) {
    SCOPED_TRACE(lastFrame);
    game.Launch();
    game.Start();
    const Records start = OnDisk();
    TripAndQuit(lastFrame, nullptr, true);
    const Records saved = OnDisk();
    ExpectRecordsThatAgree(start, saved);
    EXPECT_EQ(Timeless(saved.at(SaveService::BoardKey(kFarm)).At("activeOrders")).Dump(),
              Timeless(start.at(SaveService::BoardKey(kFarm)).At("activeOrders")).Dump());
  }
}

}  // namespace
}  // namespace kivo
