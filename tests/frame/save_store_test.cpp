#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/files.h"
#include "core/singleton.h"
#include "frame/save/core_persistence_service.h"
#include "frame/save/database_service.h"
#include "frame/save/save_file.h"
#include "frame/save/save_health.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

class SaveStoreTest : public testing::Test {
 protected:
  DatabaseService Open() const { return DatabaseService(folder_.Path()); }
  std::filesystem::path File() const { return folder_.Path() / "gameDB"; }

  // Every file of the folder but the save file itself.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(folder_.Path())) {
      if (file != File()) names.push_back(file.filename().string());
    }
    return names;
  }

  void EmptyFolder() const {
    fs::remove_all(folder_.Path());
    fs::create_directories(folder_.Path());
  }

  // Rows that a save of the game would leave, in a table made by `create`: a key and a text in its first columns.
  // Then the page on which `damagedPage`, a table or index, starts is overwritten.
  void WriteSave(const char* create, const char* damagedPage = nullptr) const {
    EmptyFolder();
    WriteRows(create);
    if (damagedPage) DamagePageOf(damagedPage);
  }

  void WriteRows(const char* create) const {
    SqliteDatabase database(File());
    database.Execute(create);
    const std::string columns =
        database.Execute(R"(select group_concat(name) from pragma_table_info('DatabaseItem'))")[0][0];
    const std::string insert = fmt::format(R"(insert into "DatabaseItem" ({}) values (?, ?))",
                                           columns.substr(0, columns.find(',', columns.find(',') + 1)));
    for (const char* key : {"meta_data", "tutorial", "core_persistence"}) {
      database.Execute(insert.c_str(), {key, R"({"a":1})"});
    }
  }

  void DamagePageOf(const char* name) const {
    int page = 0;
    int pageSize = 0;
    {
      SqliteDatabase database(File());
      page = std::stoi(database.Execute("select rootpage from sqlite_master where name = ?", {name}).at(0).at(0));
      pageSize = std::stoi(database.Execute("pragma page_size").at(0).at(0));
    }
    std::string bytes = ReadFile(File()).value();
    std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(page - 1) * pageSize, pageSize, '\xAB');
    WriteFile(File(), bytes);
  }

  AppScope app_;
  TemporaryFolder folder_;
};

constexpr const char* kTable =
    R"(create table "DatabaseItem" ("Key" varchar primary key not null, "Data" varchar, "Date" datetime))";
constexpr const char* kAutoIndex = "sqlite_autoindex_DatabaseItem_1";

// Each of these opened before, and then failed at every save.
TEST_F(SaveStoreTest, AFileThatCannotTakeASaveIsRewrittenFromItsRecordsAndTheDamagedOneKept) {
  struct Case {
    const char* name;
    const char* create;
    const char* damagedPage;
  };
  for (const Case& damage : {
           Case{"a page that only the key's index uses", kTable, kAutoIndex},
           Case{"a table without the date", R"(create table "DatabaseItem" ("Key" varchar primary key, "Data"))", {}},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(damage.create, damage.damagedPage);
    const std::string damagedBytes = ReadFile(File()).value();

    DatabaseService store = Open();
    EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
    EXPECT_EQ(store.Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
    store.Set("meta_data", 2, true);
    EXPECT_EQ(Open().Get("meta_data", 0), 2);
    EXPECT_EQ(Open().Get<Json>("tutorial"), Json::Parse(R"({"a":1})"));
    EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired()) << "a sound file is not repaired again";
    EXPECT_THAT(SqliteDatabase(File()).Execute("pragma quick_check"), ElementsAre(ElementsAre("ok")));

    const std::vector<std::string> others = Others();
    ASSERT_THAT(others, ElementsAre(MatchesRegex(R"(gameDB\.damaged-[0-9]{8}T[0-9]{6}Z)")));
    EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
  }
}

TEST_F(SaveStoreTest, MoreColumnsThanOursAreFine) {
  WriteSave(R"(create table "DatabaseItem" ("Key" varchar primary key, "Data", "Date", "Note"))");
  Open().Set("meta_data", 3, true);
  EXPECT_EQ(Open().Get("meta_data", 0), 3);
  EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired());
  EXPECT_THAT(Others(), testing::IsEmpty());
}

TEST_F(SaveStoreTest, AFileWhoseRecordsCannotBeReadIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    const char* create;
    const char* damagedPage;
    const char* named;
  };
  for (const Case& damage : {
           Case{"a damaged page of the table", kTable, "DatabaseItem", "malformed"},
           Case{"a table without the data",
                R"(create table "DatabaseItem" ("Key" varchar primary key, "Text"))",
                {},
                "no data"},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(damage.create, damage.damagedPage);
    const std::string before = ReadFile(File()).value();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Error>(AllOf(HasSubstr("gameDB"), HasSubstr(damage.named))));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_THAT(Others(), testing::IsEmpty());
  }
}

// A named pipe would hold SQLite for ever.
TEST_F(SaveStoreTest, ASaveFileOrJournalThatIsNotARegularFileIsRefused) {
  for (const char* name : {"gameDB", "gameDB-journal"}) {
    SCOPED_TRACE(name);
    EmptyFolder();
    ASSERT_EQ(mkfifo((folder_.Path() / name).c_str(), 0600), 0);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Error>(HasSubstr("is not a regular file")));
    EXPECT_TRUE(fs::is_fifo(folder_.Path() / name));
  }
}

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

// Rows that the file holds as they are need no writing, so a save of many rows costs what changed. After a failure
// the file may be another one, such as a new file in a folder made anew, and it is written whole.
TEST_F(SaveStoreTest, AFlushWritesWhatWasSetSinceTheLastOneThatSucceeded) {
  DatabaseService store = Open();
  store.Set("a", 1, false);
  store.Set("b", 1, false);
  store.Set("c", 1, true);
  const auto written = [&](SqliteDatabase& file) {
    std::vector<std::string> keys;
    for (const SqliteDatabase::Row& row : file.Execute("delete from Written returning Key")) keys.push_back(row[0]);
    std::ranges::sort(keys);
    return keys;
  };
  const auto logWrites = [](SqliteDatabase& file) {
    file.Execute("create table Written (Key)");
    file.Execute("create trigger log after insert on DatabaseItem begin insert into Written values (new.Key); end");
  };
  SqliteDatabase other(File());
  logWrites(other);

  store.Set("a", 2, false);
  store.Set("c", 2, true);
  EXPECT_THAT(written(other), ElementsAre("a", "c"));
  EXPECT_EQ(Open().Get("a", 0) + Open().Get("b", 0) + Open().Get("c", 0), 5);

  other.Execute(
      "create trigger fault before insert on DatabaseItem when new.Key = 'b' begin select raise(fail, 'no'); end");
  store.Set("b", 2, false);
  EXPECT_THROW(store.Set("c", 3, true), Error);
  other.Execute("drop trigger fault");
  EXPECT_THAT(written(other), testing::IsEmpty());
  store.Set("a", 3, true);
  EXPECT_THAT(written(other), ElementsAre("a", "b", "c"));

  EmptyFolder();
  EXPECT_THROW(store.Set("a", 4, true), Error) << "the file that it had open is gone";
  SqliteDatabase made(File());
  SaveFile::CreateTable(made);
  logWrites(made);
  store.Set("a", 5, true);
  EXPECT_THAT(written(made), ElementsAre("a", "b", "c"));
  EXPECT_EQ(Open().Get("a", 0) + Open().Get("b", 0) + Open().Get("c", 0), 10);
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
