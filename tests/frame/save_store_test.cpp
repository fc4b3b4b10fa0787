#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files.h"
#include "core/singleton.h"
#include "frame/save/core_persistence_service.h"
#include "frame/save/database_service.h"

namespace kivo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

class SaveStoreTest : public testing::Test {
 protected:
  DatabaseService Open() const { return DatabaseService(folder_.Path()); }
  std::filesystem::path File() const { return folder_.Path() / "gameDB"; }

  AppScope app_;
  TemporaryFolder folder_;
};

TEST_F(SaveStoreTest, OnlyAFlushReachesTheFileAndItWritesEveryRow) {
  const std::string hostile = R"(x'); drop table "DatabaseItem"; --)";
  DatabaseService store = Open();
  store.Set(hostile, std::string("it's"), false);
  EXPECT_EQ(store.Get<std::string>(hostile), "it's");
  EXPECT_FALSE(Open().Has(hostile));

  store.Set("b", 2, true);
  EXPECT_EQ(Open().Get<std::string>(hostile), "it's");
  EXPECT_THAT(SqliteDatabase(File()).Execute("select Data, Date from DatabaseItem where Key = 'b'"),
              ElementsAre(ElementsAre("2", MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"))));

  store.Remove(hostile);
  EXPECT_FALSE(Open().Has(hostile));
  EXPECT_EQ(Open().Get("b", 0), 2);
  store.RemoveAll();
  EXPECT_EQ(Open().Get("b", -1), -1);
}

TEST_F(SaveStoreTest, AFlushThatFailsHalfwayKeepsThePreviousSaveAndIsMadeUpLater) {
  DatabaseService store = Open();
  store.Set("board", 1, false);
  store.Set("meta", 1, true);
  SqliteDatabase other(File());
  other.Execute(
      "create trigger fault before insert on DatabaseItem when new.Key = 'meta' begin select raise(fail, 'disk full'); "
      "end");

  store.Set("board", 2, false);
  EXPECT_THAT([&] { store.Set("meta", 2, true); }, ThrowsMessage<Error>(HasSubstr("disk full")));
  EXPECT_EQ(Open().Get("board", 0), 1);

  other.Execute("drop trigger fault");
  store.Set("other", 0, true);
  EXPECT_EQ(Open().Get("board", 0) + Open().Get("meta", 0), 4);
}

TEST_F(SaveStoreTest, DamageIsNamedAndLeftAsItWas) {
  DatabaseService store = Open();
  store.SetText("none", "null", false);
  EXPECT_EQ(store.Get<std::optional<int>>("none", 5), std::nullopt);
  store.SetText("core_persistence", "{\"a\":", false);
  EXPECT_THAT([&] { CorePersistenceService{store}; }, ThrowsMessage<Error>(HasSubstr("'core_persistence'")));

  const std::string garbage(4096, 'x');
  WriteFile(File(), garbage);
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<Error>(AllOf(HasSubstr("gameDB"), HasSubstr("not a database"))));
  EXPECT_EQ(ReadFile(File()), garbage);
}

TEST_F(SaveStoreTest, CoreValuesKeepTheirFirstDefaultAndAreSavedAsOneRecordOfTexts) {
  DatabaseService store = Open();
  store.Set("meta_data", 1, false);
  CorePersistenceService core(store);
  EXPECT_TRUE(core.Has("meta_data"));
  EXPECT_FALSE(core.Get("is_accepted", false));
  EXPECT_FALSE(core.Get("is_accepted", true));
  core.Set("name", std::string("Kivo"));
  core.Set("gone", 1);
  core.Remove("gone");
  core.Save(true);

  DatabaseService reopened = Open();
  EXPECT_EQ(reopened.GetText("core_persistence"), R"({"is_accepted":"false","name":"\"Kivo\""})");
  EXPECT_EQ(CorePersistenceService(reopened).Get<std::string>("name"), "Kivo");
}

}  // namespace
}  // namespace kivo
