/*
 * Checks that a player's state survives the way out to the save file and back, including when the
 * configuration, the clock, the disk or the record itself has changed in between. The fixture
 * loads a small configuration and starts a new game from it; a test then alters entities, saves
 * through the service or by an engine event, and either reads the file again or destroys the
 * entities and rebuilds them from a record. Notes of lost data are gathered from the shared
 * SaveHealth and the log. The later parts cover names that reading leaves out, the time that large
 * records take, and entities whose configuration entry is gone.
 */
#include "frame/frame_test.h"
#include "frame/save/contexts_snapshot.h"
#include "frame/save/save_health.h"
#include "frame/startup/player_data.h"
#include "meta/worlds/world_extensions.h"
#include "platform/preferences.h"
#include "support/growth.h"

namespace kivo {
namespace {

using ConfigManager::GetMetaEntity;
using ConfigManager::HasMetaEntity;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Entities are looked up by the outer keys, and the tests lean on the exact values. Entries refer
// to one another by key: default_world lists corn, and deal sells robin for energy. No entry may
// be called "retired", because the tests use that id for one the configuration does not know.
constexpr const char* kConfig = R"x({
  "xp": {"CurrencyConfig": {}},
  "energy": {"CurrencyConfig": {"initialAmount": 5}, "CurrencyRechargeConfig": {}},
  "normal_key": {"CurrencyConfig": {}},
  "default_world": {"WorldConfig": {"plants": ["corn"]}},
  "corn": {"PlantConfig": {"unlockLevel": 9}},
  "deal": {"ShopDealConfig": {"itemId": "robin", "currencyId": "energy"}},
  "robin": {"BirdConfig": {}},
  "farm": {"FarmConfig": {"buildings": ["well"]}},
  "well": {"BuildingConfig": {}},
  "plot": {"PlotConfig": {}},
  "bakery": {"ProducerConfig": {"initialPurchasedSlots": [true, false]}},
  "bread": {"ProductConfig": {}},
  "offer": {"TimedOfferConfig": {"createConditionScript": "#OnPlotUnlocked(level: 2)"}},
  "fair": {"InGameEventConfig": {"startDateEpoch": 1800000000, "duration": 60, "remindDuration": 30,
                                 "unlockFuncScript": "#OnLevelCompletedEvent(level: 10, worldId: \"default_world\")"}}
})x";

class SaveTest : public FrameTest {
 protected:
  // The configuration has to be loaded before InitializePlayerData, which fills a new game from
  // it, such as the 5 energy. Without the launch flag, SaveAll would write nothing and most tests
  // would find no record to read.
  SaveTest() {
    ConfigManager::LoadJsonData(kConfig);
    InitializePlayerData(std::nullopt);
    meta.SetPlayerLevel(7);
    wheat->setPlant(true);
    wheat->AddLevel(4);
    save.SetGameLaunched(true);
  }

  template <class T>
  static T OnFile(const std::string& key) {
    // Reads from the file and not from the running service, so it also works after the services
    // are destroyed. A missing record makes value() throw, which fails the test.
    return OpenFile().Get<std::optional<T>>(key).value();
  }
  void Reload(const MetaSaveData& record) {
    // Whatever is found after this call must come from the record or the configuration, since no
    // entity of the earlier state is left.
    meta.DestroyAllEntities();
    InitializePlayerData(record);
  }
  // Counts from the present reading of the clock, so calls add up, and a negative number sets the
  // clock back.
  static void PassTime(double seconds) { Singleton<WallClock>().simulated = DateTime::UtcNow().AddSeconds(seconds); }

  SaveService& save = GameServices::Save();
  MetaContext& meta = MetaCtx();
  // Initialised after meta, which it needs, and before the constructor's body runs. It has no
  // UniqueId and is the one plant that the world's record is expected to hold.
  MetaEntityRef wheat = meta.CreateEntity();
};

TEST_F(SaveTest, ANewGameHasADefaultForEverythingConfigured) {
  EXPECT_TRUE(meta.isIntro());
  EXPECT_EQ(meta.world().id, "default_world");
  EXPECT_EQ(GetMetaEntity("energy")->currency().amount, 5);
  EXPECT_TRUE(GetMetaEntity("energy")->isCurrencyRechargable());
  // Four boosters are expected although kConfig lists none.
  EXPECT_EQ(meta.GetGroup(MetaMatcher::Booster).Count(), 4);
  EXPECT_TRUE(GetMetaEntity("robin")->isLocked() && GetMetaEntity("well")->isBuilding() &&
              GetMetaEntity("plot")->isPlot());
  EXPECT_THAT(GetMetaEntity("bakery")->purchasedSlots().list, ElementsAre(true, false));
  EXPECT_EQ(GetMetaEntity("offer")->plotUnlockedShopTrigger().level, 2);

  const MetaEntityRef fair = GetMetaEntity("fair");
  EXPECT_EQ(fair->levelCompletedEventTrigger().level, 10);
  // The tease date is the start less remindDuration, 1,800,000,000 - 30. The event's last second
  // is counted in its duration of 60, so it expires at start + 59 and not at start + 60.
  EXPECT_EQ(fair->eventMetrics().data.teaseDate.UnixSeconds(), 1'800'000'000 - 30);
  EXPECT_EQ(fair->eventMetrics().data.expireDate.UnixSeconds(), 1'800'000'000 + 59);
}

TEST_F(SaveTest, ThePlayersStateComesBackFromTheFile) {
  GetMetaEntity("energy")->ReplaceCurrency(0.1);
  GetMetaEntity("robin")->setLocked(false);
  GetMetaEntity("robin")->AddEquipped(1);
  GetMetaEntity("bakery")->ReplaceProduce({{"bread", 2.5f}});
  meta.ReplaceSeedRain(3, BoosterState::ACTIVE);
  meta.stats().data.birdRewardQueue["normal_key"] = {"robin"};
  meta.purchasedProducts().products["offer"] = {DateTime::UtcNow()};
  meta.CreateEntity().AddDailyShopProduct("deal", "robin", 20, 3);
  meta.setPermanentDoubleTap(true);
  meta.ReplaceCompletedOrder(12);
  // The text of the whole record is kept, so the comparison after the reload covers its fields
  // without naming them one by one.
  const std::string before = ToJson(MetaSaveData::Create()).Dump();
  save.SaveAll();

  Reload(OnFile<MetaSaveData>("meta_data"));
  EXPECT_FALSE(Singleton<SaveHealth>().Altered());
  EXPECT_EQ(ToJson(MetaSaveData::Create()).Dump(), before);
  EXPECT_THAT(before, HasSubstr(R"({"Currency":{"amount":0.1},"UniqueId":{"id":"energy"}})"));
  // Empty fields are written out as null or 0 and not skipped. The level here is 0 although the
  // fixture set the player's level to 7.
  EXPECT_THAT(before, HasSubstr(R"("plants":null,"butterflyEvent":null,"warehouse":null,"playerLevel":0)"));
  // The saved energy holds only its amount and id, as the text above shows, so being rechargeable
  // must have come back from the configuration.
  EXPECT_TRUE(GetMetaEntity("energy")->isCurrencyRechargable());
  // The offer was entered among the purchased products before saving, so the load does not create
  // it again.
  EXPECT_FALSE(meta.isIntro() || HasMetaEntity("offer"));
}

TEST_F(SaveTest, ASaveFollowsChangesOfTheConfiguration) {
  MetaSaveData record = MetaSaveData::Create();
  // Combines three oddities in one entity: an id without a configuration entry, a component of an
  // unknown name, and a known component that is null.
  const ComponentMapList retired{Json::Parse(R"({"UniqueId": {"id": "retired"}, "FromTheFuture": {}, "Level": null})")};
  // The lists are replaced, not extended, so the record no longer mentions energy, robin, well,
  // bakery or fair. The load must create them anew from the configuration.
  record.currencies = record.birds = record.buildings = record.producers = record.inGameEvents = retired;
  Reload(record);
  EXPECT_TRUE(Singleton<SaveHealth>().Altered());
  EXPECT_FALSE(HasMetaEntity("retired"));
  for (const char* id : {"energy", "robin", "well", "bakery", "fair"}) EXPECT_TRUE(HasMetaEntity(id)) << id;

  // A null component counts as absent, so energy falls back to its initialAmount of 5.
  record.currencies = {Json::Parse(R"({"UniqueId": {"id": "energy"}, "Currency": null})")};
  // Only a level is saved for robin; being a bird and being locked have to be supplied by the
  // load.
  record.birds = {Json::Parse(R"({"UniqueId": {"id": "robin"}, "Level": {"value": 3}})")};
  Reload(record);
  EXPECT_EQ(GetMetaEntity("energy")->currency().amount, 5);
  EXPECT_TRUE(GetMetaEntity("robin")->isBird() && GetMetaEntity("robin")->isLocked());

  // A value of the wrong type is not passed over like an unknown name: the load throws, naming the
  // record and the component. This step comes last because Reload destroys the entities before it
  // reads the record.
  record.birds = {Json::Parse(R"({"Level": {"value": "high"}})")};
  EXPECT_THAT([&] { Reload(record); }, ThrowsMessage<Error>(HasSubstr("'meta_data' cannot be read: Level")));
}

TEST_F(SaveTest, TheBoardKeepsItsChosenComponentsInOrderOfCreation) {
  GameEntity& older = GameCtx().CreateEntity();
  // The newer entity gets its components first, so tomato is set up before wheat. The expected
  // record has wheat first, which shows that creation decides the order and not the time at which
  // components were added.
  for (GameEntity* plant : {&GameCtx().CreateEntity(), &older}) {
    plant->setPlant(true);
    plant->setBoardObject(true);
    plant->AddConfigId(plant == &older ? "wheat" : "tomato");
  }
  save.SaveAll();
  // Without a level session there is no board to save, although two board objects exist.
  EXPECT_FALSE(OpenFile().Has("default_world_board_data"));

  // JSON has no number for infinity, so this session checks that neither the save nor the snapshot
  // below stumbles over such a value.
  GameCtx().SetLevelSession({.totalFps = INFINITY});
  save.SaveAll();
  // Plant and BoardObject are left out of the board's record, while the snapshot below does show
  // BoardObject.
  EXPECT_EQ(ToJson(OnFile<BoardSaveData>("default_world_board_data").objects).Dump(),
            R"([{"ConfigId":{"id":"wheat"}},{"ConfigId":{"id":"tomato"}}])");
  EXPECT_NO_THROW(save.CheckWorldRecords("default_world"));
  EXPECT_THAT(ContextsSnapshot().Take().get(), testing::StartsWith("Game Data: \n{\"0\":{\"BoardObject\":{},"));
}

TEST_F(SaveTest, ASaveBetweenTwoWorldsLeavesTheOldWorldsRecordAlone) {
  save.SaveAll();
  // With wheat gone the world has no plants, as between two worlds. A save at this moment must not
  // replace the stored plants with an empty list.
  wheat->Destroy();
  meta.ReplaceCompletedOrder(3);
  // Losing the focus triggers the second save: the meta record takes over the 3, while the world's
  // record keeps wheat from the first save.
  engine.SetFocused(false);
  EXPECT_EQ(ToJson(OnFile<WorldSaveData>("default_world_world_data").plants).Dump(),
            R"([{"Level":{"value":4},"Plant":{}}])");
  EXPECT_EQ(OnFile<MetaSaveData>("meta_data").completedOrder, 3);
}

TEST_F(SaveTest, OnlyTheTutorialIsSavedBeforeTheLaunchAndAfterAWipe) {
  const auto savedKeys = [&] {
    save.SaveAll();
    save.Save("other", GameSaveData(), true);
    save.Save("tutorial", GameSaveData(), true);
    // Asks the database directly which keys exist. Each row comes back as a list of its columns,
    // hence the nested ElementsAre below.
    return SqliteDatabase(Singleton<AppInfo>().dataPath / "gameDB").Execute("select Key from DatabaseItem");
  };
  save.SetGameLaunched(false);
  EXPECT_THAT(savedKeys(), ElementsAre(ElementsAre("tutorial")));
  save.SetGameLaunched(true);
  // Five keys are "tutorial", "other" and the three that SaveAll writes here. The tutorial's row
  // from the first round is replaced, not doubled.
  EXPECT_EQ(savedKeys().size(), 5u);

  Singleton<Preferences>().SetInt("tutorial_disabled", 1);
  // The reset removes the stored rows and the preferences, asks the engine to quit, and puts
  // saving back to its state before the launch. Otherwise the SaveAll that follows would write the
  // wiped game back.
  SaveService::ResetGame();
  EXPECT_THAT(savedKeys(), ElementsAre(ElementsAre("tutorial")));
  EXPECT_FALSE(Singleton<Preferences>().HasKey("tutorial_disabled"));
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(SaveTest, SavesAfterFiveMinutesOfPlay) {
  // 1200 steps of 0.25 s make exactly 300 s, with no rounding since 0.25 is exact in binary. The
  // save is not yet due at that point and comes in the frames after it.
  for (int i = 0; i < 1200; ++i) engine.Step(0.25f);
  EXPECT_FALSE(OpenFile().Has("meta_data"));
  Frames();
  const DateTime saved = DateTime::UtcNow();
  Frames();
  EXPECT_EQ(OnFile<MetaSaveData>("meta_data").date, saved);
}

TEST_F(SaveTest, TimeAwayIsCreditedOnceEvenWhenTheDiskIsFull) {
  std::vector<float> credited;
  save.OfflineTimePassed.Connect(save, [&](float seconds) { credited.push_back(seconds); });
  const auto away = [&](double seconds) {
    // Time that passes before the pause is play and not absence, so the first call credits 600 and
    // not 700.
    PassTime(100);
    engine.SetPaused(true);
    PassTime(seconds);
    engine.SetPaused(false);
  };
  away(600);
  // A clock set back while away yields no credit at all, not even a zero or negative one.
  away(-50);
  // The trigger makes inserts into the table fail, so the pause below cannot store its record. The
  // 30 seconds must still be credited, and the failure logged once.
  SqliteDatabase(Singleton<AppInfo>().dataPath / "gameDB")
      .Execute("create trigger fault before insert on DatabaseItem begin select raise(fail, 'disk full'); end");
  away(30);
  EXPECT_THAT(credited, ElementsAre(600, 30));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk full")));
}

TEST_F(SaveTest, QuittingWhilePausedKeepsTheTimeAwayAndLaterNoticesAreHarmless) {
  const DateTime left = DateTime::UtcNow();
  // Pausing fixes the moment of leaving. The save made on quitting an hour later must keep that
  // date, or the 3600 seconds would be lost to the player at the next start.
  engine.SetPaused(true);
  PassTime(3600);
  meta.ReplaceCompletedOrder(9);
  // The game's services go first, as their last save needs the persistence that AppServices holds.
  GameServices::Destroy();
  AppServices::Destroy();
  // A notice that arrives after both are destroyed must neither crash nor alter the record.
  engine.SetFocused(false);
  EXPECT_EQ(OnFile<MetaSaveData>("meta_data").completedOrder, 9);
  EXPECT_EQ(OnFile<MetaSaveData>("meta_data").date, left);
}

// The names that loading noted as left out of a record, in the order noted.
class LeftOutNames {
 public:
  // The callback holds this object's address, so an instance must not be copied or moved while it
  // listens.
  LeftOutNames()
      : listening_(Singleton<LogStream>().received.Connect([this](const LogMessage& message) {
          // The name stands between the two markers; messages lacking either one are ignored. With
          // ": '" at position 10 and "', which" at 16, the name starts at 13 and is 16 - 10 - 3 =
          // 3 characters long, as in b.z.
          const std::string_view text = message.text;
          const size_t from = text.find(": '");
          const size_t to = text.find("', which this version does not know");
          if (from != std::string_view::npos && to != std::string_view::npos)
            names_.emplace_back(text.substr(from + 3, to - from - 3));
        })) {}
  // Empties the list as it hands it over, so a case is not judged by names noted for the one
  // before.
  std::vector<std::string> Take() { return std::exchange(names_, {}); }

 private:
  std::vector<std::string> names_;
  // Declared after names_, so it is created after the vector that the callback fills and destroyed
  // before it.
  Connection listening_;
};

TEST_F(SaveTest, ANameThatReadingLeftOutIsNotedWhereverTheOthersStandAndInWhateverCase) {
  // saved is what the file held and read is what came out of reading it. Names found only in read,
  // such as "first", are not noted.
  struct Case {
    const char* saved;
    const char* read;
    std::vector<std::string> leftOut;
  };
  // Paths join members with dots and list positions with brackets, as in list[1][0].y. In the case
  // with "AB", no exact match exists, so it pairs with "ab", the first in another case; pairing
  // with "aB" would note AB.r. In the last case both saved "a" members are held against the single
  // one read, so only r is missing.
  const Case cases[] = {
      {R"({"a": 1, "b": {"c": [{"d": 2}]}})", R"({"a": 1, "b": {"c": [{"d": 2}]}})", {}},
      {R"({"PlayerLevel": 1, "WORLDID": "w"})", R"({"playerLevel": 1, "worldId": "w"})", {}},
      {R"({"x": 1, "a": 1, "y": {}, "b": {"z": 1, "c": 2}})", R"({"a": 1, "b": {"c": 2}})", {"x", "y", "b.z"}},
      {R"({"b": {"q": 1}, "a": 1, "new": 0})", R"({"first": 0, "a": 1, "b": {}})", {"b.q", "new"}},
      {R"({"list": [{"a": 1, "z": 2}, [{"y": 1}]]})", R"({"list": [{"a": 1}, [{}]]})", {"list[0].z", "list[1][0].y"}},
      // The exact name is taken before one in another case, and of those the first.
      {R"({"Ab": {"q": 1}, "AB": {"r": 1}})", R"({"ab": {"r": 1}, "Ab": {"q": 1}, "aB": {}})", {}},
      {R"({"a": {"q": 1}, "a": {"r": 1}})", R"({"a": {"q": 1}})", {"a.r"}},
  };
  LeftOutNames noted;
  for (const auto& [saved, read, leftOut] : cases) {
    EntitySerializationExtensions::NoteUnread(Json::Parse(saved), Json::Parse(read), "meta_data", "");
    EXPECT_EQ(noted.Take(), leftOut) << saved;
  }
}

// Saves the world's record with a stock of `kinds` kinds, then loads it as an edit by hand could leave it, with each
// kind written twice over: the load meets every name both where the game writes it and elsewhere.
double SecondsToSaveAndLoadAStockOf(int kinds) {
  WorldSaveData record;
  record.worldId = "default_world";
  record.warehouse.emplace();
  for (int kind = 0; kind < kinds; ++kind) record.warehouse->Set(fmt::format("kind_{}", kind), kind);
  Json twice = ToJson(record);
  std::vector<Json::Member>& stock = twice["warehouse"].Members();
  // The copy is needed because inserting a vector's own range into itself is not allowed: growing
  // it would invalidate the iterators being read.
  const std::vector<Json::Member> once = stock;
  stock.insert(stock.end(), once.begin(), once.end());
  const std::string key = SaveService::WorldKey("default_world");
  const std::string edited = twice.Dump();

  IPersistenceService& store = AppServices::Persistence();
  const double start = ThreadSeconds();
  store.Set(key, record, false);
  const double saved = ThreadSeconds();
  // Replaces the record just stored by the doubled text. This stands between the two timed
  // stretches, so its cost is not counted.
  store.SetText(key, edited, false);
  const double loading = ThreadSeconds();
  // The doubled names collapse on loading: 2 x kinds members give kinds entries.
  EXPECT_EQ(GameServices::Save().LoadWorld("default_world")->warehouse->size(), static_cast<size_t>(kinds));
  return saved - start + ThreadSeconds() - loading;
}

// Work that grows with the square of the record, as a search of each name from the front did, gives 58 here.
TEST_F(SaveTest, ARecordEightTimesAsLargeTakesAboutEightTimesAsLongToSaveAndLoad) {
  EXPECT_LT(GrowthEightfold(4'000, SecondsToSaveAndLoadAStockOf), kMostGrowthEightfold);
  // A name written twice over loses nothing, so it must not count as an alteration.
  EXPECT_FALSE(Singleton<SaveHealth>().Altered());
}

// An entity of the player's, as the save holds it once a new version has taken its entry out: what it holds by then,
// and how many notes tell of losing it with the entry: none where the player loses nothing.
struct RetiredEntry {
  const char* id;
  const char* holds;
  // Runs while the entity still has its configured id; savedAs replaces the id afterwards.
  void (*play)(MetaEntity&);
  int notes;
  const char* savedAs = "retired";
};

// GoogleTest finds this by its name and uses it to describe a failing case, where it would
// otherwise print the struct's raw bytes.
void PrintTo(const RetiredEntry& entry, std::ostream* out) { *out << entry.id << " " << entry.holds; }

// What the player did with it before the new version.
void Leave(MetaEntity& /*entity*/) {}
void HoldTwo(MetaEntity& currency) { currency.ReplaceCurrency(2); }
void Unlock(MetaEntity& entity) { entity.setLocked(false); }
void Gather(MetaEntity& bird) { bird.ReplacePiece(3); }
void Raise(MetaEntity& entity) { entity.ReplaceLevel(2); }
void Establish(MetaEntity& producer) { producer.setEstablished(true); }
void Craft(MetaEntity& producer) { producer.ReplaceProduce({{"bread", 2.5f}}); }
// The stock is entered under "retired" at once, because it is kept by name and does not follow the
// entity's later change of id.
void Stock(MetaEntity& /*plant*/) { MetaCtx().warehouse().plants["retired"] = 3; }

// Writes the board's record straight to the store, since no level session runs in these tests. The
// ids in the text must already be the ones that the entity will be saved under.
void SaveBoard(const char* text) {
  GameServices::Save().Save(SaveService::BoardKey("default_world"), FromJson<BoardSaveData>(Json::Parse(text)), false);
}
// The board holds a plant, a pick-up without an id and an order, none of which names "retired", so
// nothing is lost with corn.
void SowOthers(MetaEntity& /*plant*/) {
  SaveBoard(R"({"objects": [{"Plant": {}, "ConfigId": {"id": "wheat"}}], "collectables": [{"Product": {}}],
                "activeOrders": [{"Order": {"requirements": {"wheat": 2}, "goldReward": 5, "xpReward": 1}}]})");
}
void Sow(MetaEntity& /*plant*/) { SaveBoard(R"({"objects": [{"Plant": {}, "ConfigId": {"id": "retired"}}]})"); }
void Drop(MetaEntity& /*plant*/) { SaveBoard(R"({"collectables": [{"Product": {}, "ConfigId": {"id": "retired"}}]})"); }
// One retired requirement beside a known one is enough for the loss to be told.
void Ask(MetaEntity& /*plant*/) {
  SaveBoard(R"({"activeOrders": [{"Order": {"requirements": {"wheat": 1, "retired": 2}, "goldReward": 5,
                                           "xpReward": 1}}]})");
}

// Status and level are template arguments so that each combination is a plain function, which fits
// the pointer in RetiredEntry.
template <InGameEventStatus kStatus, int kLevel>
void Play(MetaEntity& fair) {
  fair.ReplaceInGameEventStatus(kStatus);
  fair.eventMetrics().data.playerLevel = kLevel;
  fair.eventMetrics().data.isEventEnabled = true;
}

class RetiredEntryTest : public SaveTest, public testing::WithParamInterface<RetiredEntry> {};

TEST_P(RetiredEntryTest, IsDroppedAndToldOnlyWhenThePlayerHeldSomethingOfIt) {
  const auto& [id, holds, play, notes, savedAs] = GetParam();
  wheat->Destroy();
  // Corn belongs to the world's plants, so the world is loaded before the entity is looked up.
  WorldHelper::LoadWorld("default_world");
  MetaEntity& entity = *GetMetaEntity(id);
  play(entity);
  // Renaming the entity has the effect of removing its entry: kConfig has nothing called
  // "retired", while the original id is still configured and must be created afresh by the load.
  entity.ReplaceUniqueId(savedAs);
  const MetaSaveData record = MetaSaveData::Create();
  // The world's record is stored because LoadWorld reads it from there, whereas the meta record is
  // handed to Reload directly.
  save.Save(SaveService::WorldKey("default_world"), WorldSaveData::Create(), false);

  int noted = 0;
  // Connected only now, so that the notes counted are those of the two loads below.
  const Connection counting = Singleton<SaveHealth>().AlteredNoted.Connect([&] { ++noted; });
  Reload(record);
  WorldHelper::LoadWorld("default_world");
  EXPECT_EQ(noted, notes);
  EXPECT_EQ(Singleton<SaveHealth>().Altered(), notes > 0);
  EXPECT_FALSE(HasMetaEntity(savedAs));
  EXPECT_TRUE(HasMetaEntity(id));
}

// Most kinds have a row where the player holds nothing, expecting no note, beside rows where a
// single thing is held. A new way of holding something needs a function above and a row here.
const RetiredEntry kRetired[] = {
    {"normal_key", "none", Leave, 0},
    {"normal_key", "two chests", HoldTwo, 1},
    {"robin", "nothing, locked", Leave, 0},
    {"robin", "the bird", Unlock, 1},
    {"robin", "pieces of it", Gather, 1},
    {"well", "its first level", Leave, 0},
    {"well", "a level raised", Raise, 1},
    {"bakery", "nothing, not built", Leave, 0},
    {"bakery", "the workshop", Establish, 1},
    {"bakery", "a craft", Craft, 1},
    {"fair", "nothing, not started", Leave, 0},
    {"fair", "gifts collected", Play<InGameEventStatus::Disabled, 6>, 0},
    {"fair", "no level finished", Play<InGameEventStatus::Ended, 1>, 0},
    {"fair", "gifts to open", Play<InGameEventStatus::Ended, 6>, 1},
    {"fair", "gifts still growing", Play<InGameEventStatus::Started, 2>, 1},
    {"corn", "nothing, locked", Leave, 0},
    {"corn", "nothing, beside a board of other plants", SowOthers, 0},
    {"corn", "the plant", Unlock, 1},
    {"corn", "a level raised", Raise, 1},
    // The stock that the barn leaves out is told of too.
    {"corn", "a stock in the barn", Stock, 2},
    {"corn", "a plant on the board", Sow, 1},
    {"corn", "a pick-up on the board", Drop, 1},
    {"corn", "an order for it", Ask, 1},
    // An id that names an entry of another kind is damage, not a new version.
    {"robin", "nothing, but saved under another kind's id", Leave, 1, "bread"},
    {"corn", "nothing, but saved under another kind's id", Leave, 1, "bread"},
};

INSTANTIATE_TEST_SUITE_P(NewVersions, RetiredEntryTest, testing::ValuesIn(kRetired));

}  // namespace
}  // namespace kivo
