#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "core/date_time.h"
#include "core/file_descriptor.h"
#include "core/files.h"
#include "core/singleton.h"
#include "frame/save/core_persistence_service.h"
#include "frame/save/database_service.h"
#include "frame/save/save_file.h"
#include "frame/save/save_health.h"

namespace {
bool renamesReportFailure = false;
}  // namespace

// Network and FUSE file systems can report a rename as failed that they did: so does this one while asked to.
extern "C" int rename(const char* from, const char* to) noexcept {
  const int done = renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (done != 0 || !renamesReportFailure) return done;
  errno = EIO;
  return -1;
}

namespace kivo {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

constexpr const char* kTable =
    R"(create table "DatabaseItem" ("Key" varchar primary key not null, "Data" varchar, "Date" datetime))";
constexpr const char* kAutoIndex = "sqlite_autoindex_DatabaseItem_1";
constexpr const char* kKeptName = R"(gameDB\.damaged-[0-9]{8}T[0-9]{6}Z)";

// For as long as it lives, every write that would make a file longer fails, as on a full disk: the process may make
// files of no byte, and the signal that such a write would send is ignored.
class WritesFail {
 public:
  WritesFail(const WritesFail&) = delete;
  WritesFail& operator=(const WritesFail&) = delete;
  WritesFail() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~WritesFail() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit before_{};
  void (*signal_)(int) = nullptr;
};

// For as long as it lives, when `reported`, every rename is done and reported as failed.
class RenamesReportFailure {
 public:
  RenamesReportFailure(const RenamesReportFailure&) = delete;
  RenamesReportFailure& operator=(const RenamesReportFailure&) = delete;
  explicit RenamesReportFailure(bool reported) { renamesReportFailure = reported; }
  ~RenamesReportFailure() { renamesReportFailure = false; }
};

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

  // In place, as a disk or a stray write would, and with the file's change counter moved on, so that a connection
  // that has it open reads it again.
  void FlipBit(int64_t bit) const {
    const FileDescriptor file(open(File().c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(file);
    const auto change = [&](off_t at, auto&& how) {
      unsigned char byte = 0;
      ASSERT_EQ(pread(file.Get(), &byte, 1, at), 1);
      byte = how(byte);
      ASSERT_EQ(pwrite(file.Get(), &byte, 1, at), 1);
    };
    change(bit / 8, [&](unsigned char byte) { return static_cast<unsigned char>(byte ^ (1 << (bit % 8))); });
    change(27, [](unsigned char byte) { return static_cast<unsigned char>(byte + 1); });
  }

  int64_t FirstByteOfPage(const char* name) const {
    SqliteDatabase database(File());
    const int page =
        std::stoi(database.Execute("select rootpage from sqlite_master where name = ?", {name}).at(0).at(0));
    return static_cast<int64_t>(page - 1) * std::stoi(database.Execute("pragma page_size").at(0).at(0));
  }

  // What SQLite says of the file, or the error that it meets.
  std::string Check(const char* pragma) const {
    try {
      return SqliteDatabase(File()).Execute(pragma).at(0).at(0);
    } catch (const SqliteError& error) {
      return error.what();
    }
  }

  // A bit of the key's index whose flip SQLite's quick check does not see, but the whole check does.
  int64_t UnseenFlipOfTheIndex() const {
    const std::string sound = ReadFile(File()).value();
    // From the end of the page, where its cells lie, since a flip of its header is seen by the quick check too.
    const int64_t start = FirstByteOfPage(kAutoIndex) * 8;
    const int64_t pageBits = std::stoll(Check("pragma page_size")) * 8;
    for (int64_t bit = start + pageBits - 1; bit >= start; --bit) {
      FlipBit(bit);
      const bool unseen = Check("pragma quick_check") == "ok" && Check("pragma integrity_check") != "ok";
      WriteFile(File(), sound);
      if (unseen) return bit;
    }
    ADD_FAILURE() << "no flip of the index passes the quick check";
    return 0;
  }

  // Rows under names that the game does not write, such as a later version's: later_record_000 and on.
  void AddLaterRecords(int count) const {
    SqliteDatabase database(File());
    database.Transaction([&] {
      for (int row = 0; row < count; ++row) {
        database.Execute(R"(insert into "DatabaseItem" values (?, ?, null))",
                         {fmt::format("later_record_{:03}", row), fmt::format(R"({{"n":{}}})", row)});
      }
    });
  }

  // Changes the file's bytes in place, as damage would, with `change`.
  template <class Change>
  void Damage(Change&& change) const {
    std::string bytes = ReadFile(File()).value();
    change(bytes);
    WriteFile(File(), bytes);
  }

  // The page of a table or index that holds one row, or one key, fewer than it says: its last cell is left out.
  void DropLastCellOf(const char* name) const {
    const int64_t count = FirstByteOfPage(name) + 4;  // the low byte of the page's number of cells
    Damage([&](std::string& bytes) { --bytes[count]; });
  }

  // A key index that SQLite cannot read, by the type in its root's header.
  void MakeIndexUnreadable() const {
    const int64_t type = FirstByteOfPage(kAutoIndex);
    Damage([&](std::string& bytes) { bytes[type] ^= 1; });
  }

  // The header of the record of this key and data: its size, then the serial types of key, data and date.
  size_t RecordHeaderOf(std::string_view key, std::string_view data) const {
    const size_t body = ReadFile(File()).value().find(std::string(key) + std::string(data));
    EXPECT_NE(body, std::string::npos) << key;
    return body - 4;
  }

  // What stands under the save file's name.
  enum class Left { kNothing, kEmptyFile, kNoTable, kLinkToNothing };

  void Leave(Left left) const {
    if (left == Left::kNothing) return;
    if (left == Left::kLinkToNothing) return fs::create_symlink("gone", File());
    WriteFile(File(), "");
    if (left == Left::kNoTable) SqliteDatabase(File()).Execute("pragma user_version = 3");
  }

  // The journal that a save of `change` leaves when it is cut short once it has written the file: the pages that it
  // changes as they were, the first one among them, whose counter every save moves on.
  static std::string JournalOfSave(const fs::path& file, const char* change) {
    SqliteDatabase database(file);
    database.Execute("pragma synchronous = off");  // so that the journal's length alone tells its pages
    database.Execute("begin immediate");
    database.Execute("pragma user_version = 1");
    database.Execute(change);
    std::string journal = ReadFile(file.string() + "-journal").value();
    database.Execute("rollback");
    return journal;
  }

  // Beside the save file, under its name with `side`, the journal of another farm's save cut short, or its write-ahead
  // log, that holds each page of that farm. Its one record is "stranger". Returns its bytes.
  std::string LeaveStrangers(std::string_view side,
                             const char* change = R"(update "DatabaseItem" set "Key" = 'renamed')") const {
    const fs::path stranger = folder_.Path() / "stranger";
    std::string bytes;
    {
      SqliteDatabase database(stranger);
      if (side == "-wal") database.Execute("pragma journal_mode = wal");  // which the game never writes
      database.Execute(kTable);
      database.Execute(R"(insert into "DatabaseItem" values ('stranger', '{"a":1}', null))");
      bytes = side == "-wal" ? ReadFile(stranger.string() + "-wal").value() : JournalOfSave(stranger, change);
    }
    fs::remove(stranger);
    WriteFile(File().string() + std::string(side), bytes);
    return bytes;
  }

  // Nothing beside the save file but, where `side` is given, the stranger's file that it held, kept under a name of
  // its own beside `owner`, and the files named in `also`.
  void ExpectOnlyKept(const char* side, const std::string& bytes, const std::string& owner = "gameDB",
                      const std::vector<std::string>& also = {}) const {
    std::vector<std::string> others = Others();
    for (const std::string& name : also) {
      EXPECT_EQ(std::erase(others, name), 1u) << name;
    }
    if (!side) {
      EXPECT_THAT(others, testing::IsEmpty());
      return;
    }
    ASSERT_THAT(others, ElementsAre(MatchesRegex(fmt::format(R"({}\.{}-[0-9]{{8}}T[0-9]{{6}}Z)", owner, side + 1))));
    EXPECT_EQ(ReadFile(folder_.Path() / others[0]), bytes);
  }

  // Beside the save file, and nothing else: the file as it was before SQLite played its journal into it, and that
  // journal, each once.
  void ExpectKeptBeforePlayback(const std::string& file, const std::string& journal) const {
    const std::vector<std::string> others = Others();
    ASSERT_THAT(others, testing::UnorderedElementsAre(MatchesRegex(R"(gameDB\.unplayed-[0-9]{8}T[0-9]{6}Z)"),
                                                      MatchesRegex(R"(gameDB\.played-journal-[0-9]{8}T[0-9]{6}Z)")));
    for (const std::string& name : others) {
      EXPECT_EQ(ReadFile(folder_.Path() / name), name.starts_with("gameDB.unplayed") ? file : journal) << name;
    }
  }

  static std::vector<SaveHealth::Telling> Tellings() {
    std::vector<SaveHealth::Telling> tellings;
    for (const SaveHealth::Told& told : Singleton<SaveHealth>().TakeTellings()) tellings.push_back(told.telling);
    return tellings;
  }

  AppScope app_;
  TemporaryFolder folder_;
};

// Each of these opened before, and then failed at every save. A rename reported as failed though it was done leaves
// the sound file in place, which a later save must not keep as damaged.
TEST_F(SaveStoreTest, AFileThatCannotTakeASaveIsRewrittenFromItsRecordsAndTheDamagedOneKept) {
  struct Case {
    const char* name;
    const char* create;
    const char* damagedPage;
    bool renameReportedFailed = false;
  };
  for (const Case& damage : {
           Case{"a page that only the key's index uses", kTable, kAutoIndex},
           Case{"a table without the date", R"(create table "DatabaseItem" ("Key" varchar primary key, "Data"))", {}},
           Case{"the same page, where a rename done is reported failed", kTable, kAutoIndex, true},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(damage.create, damage.damagedPage);
    const std::string damagedBytes = ReadFile(File()).value();

    DatabaseService store = Open();
    EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
    EXPECT_EQ(store.Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
    {
      const RenamesReportFailure reported(damage.renameReportedFailed);
      EXPECT_NO_THROW(store.Set("meta_data", 2, true));
    }
    store.Set("core_persistence", 3, true);  // the next save
    EXPECT_EQ(Open().Get("meta_data", 0), 2);
    EXPECT_EQ(Open().Get<Json>("tutorial"), Json::Parse(R"({"a":1})"));
    EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired()) << "a sound file is not repaired again";
    EXPECT_THAT(SqliteDatabase(File()).Execute("pragma quick_check"), ElementsAre(ElementsAre("ok")));

    const std::vector<std::string> others = Others();
    ASSERT_THAT(others, ElementsAre(MatchesRegex(kKeptName)));
    EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
  }
}

// The quick check passes over such a flip; every save that wrote the row whose index entry it broke then failed, at
// this start and every later one.
TEST_F(SaveStoreTest, AnIndexThatNoLongerMatchesItsTableIsFoundAtTheStartAndRepaired) {
  WriteSave(kTable);
  FlipBit(UnseenFlipOfTheIndex());
  const std::string damagedBytes = ReadFile(File()).value();
  {
    const DatabaseService refused = Open();
    EXPECT_EQ(refused.Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
  }
  EXPECT_EQ(ReadFile(File()), damagedBytes) << "a start that writes nothing, such as one refused, changes nothing";
  EXPECT_THAT(Others(), testing::IsEmpty());

  DatabaseService store = Open();
  EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
  for (const char* key : {"meta_data", "tutorial", "core_persistence"}) store.Set(key, 7, true);
  EXPECT_EQ(Check("pragma integrity_check"), "ok");
  DatabaseService again = Open();
  EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired());
  EXPECT_EQ(again.Get("meta_data", 0) + again.Get("tutorial", 0) + again.Get("core_persistence", 0), 21);
  const std::vector<std::string> others = Others();
  ASSERT_THAT(others, ElementsAre(MatchesRegex(kKeptName)));
  EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
}

// Damage that comes while the game plays: every record is in memory, so the new file holds them all. A header whose
// write version SQLite does not know leaves it only reading the file, which every later save then failed on.
TEST_F(SaveStoreTest, AFileFoundDamagedAtASaveIsWrittenAnewFromMemoryAndTheDamagedOneKept) {
  struct Case {
    const char* name;
    const char* page;  // where the bytes lie: that table's or index's first page, or the file's header
    int64_t firstByte;
    int64_t bytes;
    int bit;  // of each byte
  };
  for (const Case& damage : {
           Case{"the key's index, its header and first cells", kAutoIndex, 0, 64, 3},
           Case{"the header's write version", nullptr, 18, 1, 1},
           Case{"the header's read version", nullptr, 19, 1, 1},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(kTable);
    DatabaseService store = Open();
    store.Set("meta_data", 1, true);
    const int64_t first = (damage.page ? FirstByteOfPage(damage.page) : 0) + damage.firstByte;
    for (int64_t byte = first; byte < first + damage.bytes; ++byte) FlipBit(byte * 8 + damage.bit);
    const std::string damagedBytes = ReadFile(File()).value();

    store.Set("meta_data", 2, true);
    EXPECT_EQ(Singleton<SaveHealth>().Failure(), "");
    EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired()) << "the player is told";
    EXPECT_EQ(Check("pragma integrity_check"), "ok");
    store.Set("tutorial", 3, true);
    EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired()) << "once";

    DatabaseService again = Open();
    EXPECT_EQ(again.Get("meta_data", 0), 2);
    EXPECT_EQ(again.Get("tutorial", 0), 3);
    EXPECT_EQ(again.Get<Json>("core_persistence"), Json::Parse(R"({"a":1})"));
    const std::vector<std::string> others = Others();
    ASSERT_THAT(others, ElementsAre(MatchesRegex(kKeptName)));
    EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
  }
}

TEST_F(SaveStoreTest, ARecordReadOtherwiseKeepsTheFileAsItWasBeforeAnythingIsWrittenOverIt) {
  WriteSave(kTable);
  const std::string original = ReadFile(File()).value();
  {
    DatabaseService store = Open();
    store.Set("tutorial", 1, true);
    EXPECT_THAT(Others(), testing::IsEmpty()) << "a save that the game wrote itself keeps no copy";
  }
  const std::string saved = ReadFile(File()).value();
  DatabaseService store = Open();
  EXPECT_THAT(Tellings(), testing::IsEmpty());
  Singleton<SaveHealth>().NoteAltered("meta_data", "an unknown component");
  EXPECT_TRUE(Singleton<SaveHealth>().Altered());
  Singleton<SaveHealth>().NoteAltered("meta_data", "another");
  store.Set("meta_data", 2, true);
  store.Remove("tutorial");
  store.Set("meta_data", 3, true);

  const std::vector<std::string> others = Others();
  ASSERT_THAT(others, ElementsAre(MatchesRegex(R"(gameDB\.original-[0-9]{8}T[0-9]{6}Z)")));
  EXPECT_EQ(ReadFile(folder_.Path() / others[0]), saved);
  EXPECT_NE(saved, original);
  EXPECT_THAT(Tellings(), ElementsAre(SaveHealth::Telling::kKept)) << "once";
  EXPECT_EQ(Singleton<SaveHealth>().Kept(), folder_.Path() / others[0]);
  EXPECT_EQ(Open().Get("meta_data", 0), 3);
}

// A start that notes the same change and is then refused, tried again and again, keeps the file once.
TEST_F(SaveStoreTest, TheSameFileIsKeptOnceHoweverOftenItIsReadOtherwise) {
  WriteSave(kTable);
  const std::string original = ReadFile(File()).value();
  for (int start = 0; start < 3; ++start) {
    DatabaseService store = Open();
    Singleton<SaveHealth>().NoteAltered("meta_data", "an unknown component");
  }
  ASSERT_THAT(Others(), ElementsAre(MatchesRegex(R"(gameDB\.original-[0-9]{8}T[0-9]{6}Z)")));
  EXPECT_EQ(ReadFile(folder_.Path() / Others()[0]), original);

  Open().Set("meta_data", 2, true);
  DatabaseService changed = Open();
  Singleton<SaveHealth>().NoteAltered("meta_data", "an unknown component");
  EXPECT_EQ(Others().size(), 2u) << "a file with other bytes is kept beside the first";
}

TEST_F(SaveStoreTest, AnEmptyFileIsToldOfAndANewFarmBegins) {
  DatabaseService first = Open();
  EXPECT_THAT(Tellings(), testing::IsEmpty()) << "a first start";
  first.Set("meta_data", 1, true);
  EXPECT_THAT(Others(), testing::IsEmpty()) << "no draft is left";

  // A journal or write-ahead log left beside no farm is another file's, and is played into nothing.
  struct Case {
    const char* name;
    Left left;
    const char* side = nullptr;  // another farm's, beside the file
    bool link = false;           // the save file is a link to the one beside which the journal lies
    bool linkedSide = false;     // the journal is a link to that farm's
  };
  for (const Case& found : {
           Case{"an empty file", Left::kEmptyFile},
           Case{"an SQLite file without tables", Left::kNoTable},
           Case{"no file, beside another farm's journal", Left::kNothing, "-journal"},
           Case{"an empty file, beside another farm's journal", Left::kEmptyFile, "-journal"},
           Case{"an SQLite file without tables, beside another farm's journal", Left::kNoTable, "-journal"},
           Case{"an SQLite file without tables, beside another farm's write-ahead log", Left::kNoTable, "-wal"},
           Case{"a link to an SQLite file without tables, beside that file's journal", Left::kNoTable, "-journal",
                true},
           Case{"a link to nothing, beside another farm's journal", Left::kLinkToNothing, "-journal"},
           Case{"a link to nothing, beside another farm's journal where it leads", Left::kNothing, "-journal", true},
           Case{"an empty file, beside a link to another farm's journal", Left::kEmptyFile, "-journal", false, true},
       }) {
    SCOPED_TRACE(found.name);
    EmptyFolder();
    Leave(found.left);
    const std::string stranger = found.side ? LeaveStrangers(found.side) : "";
    const fs::path linked = folder_.Path() / "farm";
    if (found.link) {
      for (const std::string side : {"", found.side}) {
        if (fs::exists(File().string() + side)) fs::rename(File().string() + side, linked.string() + side);
      }
      fs::create_symlink(linked.filename(), File());
    }
    if (found.linkedSide) {
      fs::rename(File().string() + found.side, folder_.Path() / "elsewhere");
      fs::create_symlink("elsewhere", File().string() + found.side);
    }
    DatabaseService store = Open();
    EXPECT_EQ(Tellings(), found.left == Left::kNothing && !found.link ? std::vector<SaveHealth::Telling>{}
                                                                      : std::vector{SaveHealth::Telling::kEmpty});
    EXPECT_FALSE(store.Has("meta_data"));
    EXPECT_FALSE(store.Has("stranger"));
    if (found.link) {
      EXPECT_THAT(Others(), testing::UnorderedElementsAre("farm", MatchesRegex(R"(farm\.journal-[0-9]{8}T[0-9]{6}Z)")));
    } else if (found.linkedSide) {
      ExpectOnlyKept(found.side, stranger, "gameDB", {"elsewhere"});
      for (const std::string& name : Others()) {
        EXPECT_EQ(fs::is_symlink(folder_.Path() / name), name != "elsewhere") << "the link itself is kept aside";
      }
    } else {
      ExpectOnlyKept(
          found.side, stranger, "gameDB",
          found.left == Left::kLinkToNothing ? std::vector<std::string>{"gone"} : std::vector<std::string>{});
    }
    store.Set("meta_data", 2, true);
    EXPECT_EQ(Open().Get("meta_data", 0), 2);
    EXPECT_THAT(Tellings(), testing::IsEmpty()) << "the next start";
  }
}

// A save cut short once it has written the file, or while it wrote the first page, leaves its journal, which the next
// start plays back, whatever the file then seems to hold.
TEST_F(SaveStoreTest, AJournalBesideItsFarmUndoesTheSaveThatItCutShort) {
  struct Case {
    const char* name;
    int from = 0, to = 0;  // the bytes of its first page left zero
  };
  for (const Case& torn : {
           Case{"its pages written whole"},
           Case{"its first page written in part, where it names no table", 103, 105},  // the schema's count of cells
           Case{"its first sector left zero, where SQLite cannot open it", 0, 512},
       }) {
    SCOPED_TRACE(torn.name);
    WriteSave(kTable);
    const char* save = R"(update "DatabaseItem" set "Data" = '2')";
    const std::string journal = JournalOfSave(File(), save);
    SqliteDatabase(File()).Execute(save);
    Damage([&](std::string& bytes) { std::fill(bytes.begin() + torn.from, bytes.begin() + torn.to, '\0'); });
    WriteFile(File().string() + "-journal", journal);
    const std::string cutShort = ReadFile(File()).value();
    EXPECT_EQ(Open().Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
    EXPECT_THAT(Tellings(), testing::IsEmpty());
    ExpectKeptBeforePlayback(cutShort, journal);
  }
}

// SQLite plays another file's journal into the farm as readily as the farm's own, and a write-ahead log beside it too.
// So the file and the journal are copied first, each once; where the file then reads damaged, or another program's,
// the farm is read as it was before. A write-ahead log beside a file written without one, and a journal that is a
// link, which SQLite does not open and so refused every start, are kept aside, and the farm plays and saves.
TEST_F(SaveStoreTest, AFarmBesideAnotherFilesJournalIsKeptBeforeItIsPlayedIn) {
  enum class Link { kNone, kToIt, kToNothing };
  enum class Comes { kAside, kTheStranger, kRepaired };
  struct Case {
    const char* name;
    const char* side;
    Comes comes;
    Link link = Link::kNone;
    const char* change = R"(update "DatabaseItem" set "Key" = 'renamed')";  // of the stranger's save cut short
  };
  for (const Case& left : {
           Case{"another farm's journal of all its pages", "-journal", Comes::kTheStranger},
           Case{"another farm's journal of the pages of its table, not those of its index", "-journal",
                Comes::kRepaired, Link::kNone, R"(update "DatabaseItem" set "Data" = '2')"},
           Case{"another farm's write-ahead log", "-wal", Comes::kAside},
           Case{"a link to another farm's journal", "-journal", Comes::kAside, Link::kToIt},
           Case{"a link to nothing as the journal", "-journal", Comes::kAside, Link::kToNothing},
           Case{"a link to another farm's write-ahead log", "-wal", Comes::kAside, Link::kToIt},
       }) {
    SCOPED_TRACE(left.name);
    WriteSave(kTable);
    const std::string farm = ReadFile(File()).value();
    const fs::path side = File().string() + left.side;
    const std::string stranger = LeaveStrangers(left.side, left.change);
    if (left.link != Link::kNone) {
      fs::rename(side, folder_.Path() / "elsewhere");
      fs::create_symlink(left.link == Link::kToIt ? "elsewhere" : "gone", side);
    }
    {
      DatabaseService store = Open();
      EXPECT_EQ(store.Has("meta_data"), left.comes != Comes::kTheStranger);
      EXPECT_EQ(store.Has("stranger"), left.comes == Comes::kTheStranger) << "as the stranger's save left it";
      EXPECT_EQ(Tellings(), left.comes == Comes::kRepaired ? std::vector{SaveHealth::Telling::kRepaired}
                                                           : std::vector<SaveHealth::Telling>{});
      if (left.comes == Comes::kAside) {
        std::vector<std::string> others = Others();
        std::erase(others, "elsewhere");
        ASSERT_THAT(others,
                    ElementsAre(MatchesRegex(fmt::format(R"(gameDB\.{}-[0-9]{{8}}T[0-9]{{6}}Z)", left.side + 1))));
        EXPECT_EQ(fs::is_symlink(folder_.Path() / others[0]), left.link != Link::kNone) << "the link itself";
        EXPECT_EQ(ReadFile(folder_.Path() / "elsewhere"),
                  left.link != Link::kNone ? std::optional(stranger) : std::nullopt);
        EXPECT_EQ(ReadFile(File()), farm) << "nothing was played into it";
      } else {
        ExpectKeptBeforePlayback(farm, stranger);
        // A start cut short while SQLite played it leaves the journal, and the file in part played: the copies stand.
        WriteFile(side, stranger);
        EXPECT_EQ(Open().Has("stranger"), left.comes == Comes::kTheStranger);
        Tellings();
        ExpectKeptBeforePlayback(farm, stranger);
      }
      store.Set("meta_data", 2, true);
    }
    EXPECT_EQ(Open().Get("meta_data", 0), 2);
    Open().RemoveAll();
    for (const std::string& name : Others()) {
      EXPECT_THAT(name, testing::Not(MatchesRegex("gameDB\\.(unplayed|played-.*|damaged)-.*")))
          << "they go with the farm";
    }
  }
}

// A data folder that is another program's.
TEST_F(SaveStoreTest, AnSqliteFileOfAnotherProgramIsRefusedAndLeftAsItWas) {
  {
    SqliteDatabase other(File());
    other.Execute("create table Songs (Title, Artist)");
    other.Execute("insert into Songs values ('a', 'b')");
  }
  const std::string before = ReadFile(File()).value();
  EXPECT_THAT([&] { Open(); },
              ThrowsMessage<Error>(AllOf(HasSubstr(File().string()), HasSubstr("not a save"), HasSubstr("Songs"))));
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_THAT(Others(), testing::IsEmpty());
}

TEST_F(SaveStoreTest, AKeptCopyTakesAFreeNameAndLeftoversDoNotBlockTheRepair) {
  WriteSave(kTable, kAutoIndex);
  // Names taken by copies kept before, and a draft left as a folder, with something in it.
  std::vector<std::string> taken;
  for (int second = 0; second < 3; ++second) {
    const CivilTime t = DateTime::UtcNow().AddSeconds(second).Civil();
    taken.push_back(fmt::format("gameDB.damaged-{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.year, t.month, t.day, t.hour,
                                t.minute, t.second));
    WriteFile(folder_.Path() / taken.back(), "earlier");
  }
  fs::create_directories(folder_.Path() / "gameDB.repaired" / "inside");
  WriteFile(folder_.Path() / "gameDB.repaired-journal", "left");
  const std::string damagedBytes = ReadFile(File()).value();

  DatabaseService store = Open();
  EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
  store.Set("meta_data", 2, true);
  for (const std::string& name : taken) EXPECT_EQ(ReadFile(folder_.Path() / name), "earlier") << name;
  std::vector<std::string> kept;
  std::vector<std::string> aside;
  for (const std::string& name : Others()) {
    if (std::ranges::find(taken, name) != taken.end()) continue;
    (name.starts_with("gameDB.damaged-") ? kept : aside).push_back(name);
  }
  ASSERT_THAT(kept, ElementsAre(MatchesRegex(R"(gameDB\.damaged-[0-9]{8}T[0-9]{6}Z(-[0-9]+)?)")));
  EXPECT_EQ(ReadFile(folder_.Path() / kept[0]), damagedBytes);
  ASSERT_THAT(aside, ElementsAre(MatchesRegex(R"(gameDB\.repaired\.leftover-.*)")));
  EXPECT_TRUE(fs::is_directory(folder_.Path() / aside[0] / "inside"));
}

// A rewrite that fails, as on a full disk, is done at the next save, from memory, and once: the damaged file is
// neither written to nor kept twice, and the saves after it write into the new file. So is one whose new file has
// taken the name and then cannot be opened.
TEST_F(SaveStoreTest, ARewriteThatFailsIsDoneOnceByTheNextSave) {
  struct Case {
    const char* name;
    size_t byte;
    char flip;
    bool renamed = false;  // the rewrite fails only once its new file has the name
  };
  for (const Case& damage : {
           Case{"the format's name", 0, 1},
           Case{"the page size", 16, 1},
           Case{"the page count", 31, 4},
           Case{"the text encoding", 59, 2},
           Case{"the schema format", 47, 2},  // opened again, it would fail each save, not as damage
           Case{"the format's name, and a folder where the new file's journal goes", 0, 1, true},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(kTable);
    Damage([&](std::string& bytes) { bytes[damage.byte] ^= damage.flip; });
    const std::string damagedBytes = ReadFile(File()).value();
    DatabaseService store = Open();
    EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
    const fs::path journal = File().string() + "-journal";
    {
      std::optional<WritesFail> full;
      if (damage.renamed) {
        fs::create_directory(journal);
      } else {
        full.emplace();
      }
      EXPECT_ANY_THROW(store.Set("meta_data", 1, true));
    }
    fs::remove(journal);
    EXPECT_NE(Singleton<SaveHealth>().Failure(), "");
    EXPECT_EQ(Others().size(), damage.renamed ? 1u : 0u);

    store.Set("meta_data", 2, true);
    EXPECT_EQ(Singleton<SaveHealth>().Failure(), "");
    store.Set("tutorial", 3, true);
    EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired()) << "told once";
    const std::vector<std::string> others = Others();
    ASSERT_THAT(others, ElementsAre(MatchesRegex(kKeptName)));
    EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
    const DatabaseService again = Open();
    EXPECT_EQ(again.Get("meta_data", 0) + again.Get("tutorial", 0), 5);
    EXPECT_EQ(again.Get<Json>("core_persistence"), Json::Parse(R"({"a":1})"));
  }
}

// A kill in the middle of a repair leaves its draft, which no later repair would clear beside a sound file: each start
// that plays does.
TEST_F(SaveStoreTest, EveryStartClearsALeftoverDraftOfARepair) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "beside a damaged file" : "beside a sound file");
    WriteSave(kTable);
    if (damaged) Damage([](std::string& bytes) { bytes[0] ^= 1; });
    for (const char* draft : {"gameDB.repaired", "gameDB.repaired-journal"}) WriteFile(folder_.Path() / draft, "half");
    const DatabaseService store = Open();
    EXPECT_EQ(Singleton<SaveHealth>().TakeRepaired(), damaged);
    EXPECT_THAT(Others(), testing::IsEmpty());
  }
}

// A kill just before a repair's rename leaves the farm, with that session's play, whole only in the repair's draft, and
// one in the middle of a copy, where /proc is not mounted, the file as it was in the copy's. Where the file is then
// gone or holds nothing, that draft is the farm, and the player is told; one cut short, damaged, or that holds no
// record is not. Another farm's journal beside the file is not played into it.
TEST_F(SaveStoreTest, AWholeDraftBesideNoFarmIsTheFarm) {
  enum class Held { kFarm, kCutShort, kDamaged, kNoByte, kNoRecord, kBesideAJournal };
  struct Case {
    const char* name;
    const char* draft;
    Left left;
    Held held = Held::kFarm;
    bool journal = false;           // another farm's, beside the file
    const char* side = "-journal";  // which one
    bool own = false;               // this farm's, of a save before the draft's
  };
  for (const Case& left : {
           Case{"a repair's draft beside no file", "gameDB.repaired", Left::kNothing},
           Case{"a repair's draft beside an empty file", "gameDB.repaired", Left::kEmptyFile},
           Case{"a copy's draft beside no file", "gameDB.copy", Left::kNothing},
           Case{"a copy's draft cut short", "gameDB.copy", Left::kNothing, Held::kCutShort},
           Case{"a copy's draft whose index lacks a key", "gameDB.copy", Left::kNothing, Held::kDamaged},
           Case{"a copy's draft of no byte", "gameDB.copy", Left::kNothing, Held::kNoByte},
           Case{"a repair's draft of no record", "gameDB.repaired", Left::kNothing, Held::kNoRecord},
           Case{"a repair's draft beside no file and a journal", "gameDB.repaired", Left::kNothing, Held::kFarm, true},
           Case{"a repair's draft beside an empty file and a journal", "gameDB.repaired", Left::kEmptyFile, Held::kFarm,
                true},
           Case{"a repair's draft beside an SQLite file without tables and a journal", "gameDB.repaired",
                Left::kNoTable, Held::kFarm, true},
           Case{"a repair's draft beside a link to nothing and a journal", "gameDB.repaired", Left::kLinkToNothing,
                Held::kFarm, true},
           Case{"a repair's draft beside a link to nothing and a write-ahead log", "gameDB.repaired",
                Left::kLinkToNothing, Held::kFarm, true, "-wal"},
           Case{"a repair's draft beside a link to nothing and this farm's older journal", "gameDB.repaired",
                Left::kLinkToNothing, Held::kFarm, true, "-journal", true},
           Case{"a repair's draft beside another farm's journal under the draft's name", "gameDB.repaired",
                Left::kNothing, Held::kBesideAJournal},
       }) {
    SCOPED_TRACE(left.name);
    WriteSave(kTable);
    if (left.held == Held::kDamaged) DropLastCellOf(kAutoIndex);
    if (left.held == Held::kNoRecord) SqliteDatabase(File()).Execute(R"(delete from "DatabaseItem")");
    const char* save = R"(update "DatabaseItem" set "Data" = '{"a":2}')";
    const std::string older = left.own ? JournalOfSave(File(), save) : "";
    if (left.own) SqliteDatabase(File()).Execute(save);
    const fs::path draft = folder_.Path() / left.draft;
    fs::rename(File(), draft);
    if (left.held == Held::kCutShort) fs::resize_file(draft, fs::file_size(draft) / 2);
    if (left.held == Held::kNoByte) fs::resize_file(draft, 0);
    Leave(left.left);
    std::string journal = left.journal && !left.own ? LeaveStrangers(left.side) : older;
    if (left.own) WriteFile(File().string() + left.side, journal);
    if (left.held == Held::kBesideAJournal) {
      LeaveStrangers("-journal");
      fs::rename(File().string() + "-journal", draft.string() + "-journal");
    }
    const bool taken = left.held == Held::kFarm;
    {
      const DatabaseService store = Open();
      EXPECT_EQ(store.Has("meta_data"), taken);
      if (taken) {
        EXPECT_EQ(store.Get<Json>("meta_data"), Json::Parse(left.own ? R"({"a":2})" : R"({"a":1})"));
      }
      EXPECT_FALSE(store.Has("stranger"));
    }
    EXPECT_EQ(Tellings(), taken ? std::vector{SaveHealth::Telling::kRepaired} : std::vector<SaveHealth::Telling>{});
    ExpectOnlyKept(left.journal ? left.side : nullptr, journal);
    EXPECT_EQ(Open().Has("meta_data"), taken) << "the file holds it";
  }
}

// A header whose write version SQLite does not know lets it only read the file, which the start finds: a removal,
// which writes at once rather than at a save, repairs it first, and a reset takes the damaged one with the farm.
TEST_F(SaveStoreTest, AFileThatSqliteOnlyReadsIsRepairedBeforeARemoval) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "a reset" : "one record");
    WriteSave(kTable);
    Damage([](std::string& bytes) { bytes[18] = 3; });
    const std::string damagedBytes = ReadFile(File()).value();
    DatabaseService store = Open();
    EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired()) << "told at the start";
    if (all) {
      store.RemoveAll();
    } else {
      store.Remove("tutorial");
    }
    const DatabaseService again = Open();
    EXPECT_FALSE(again.Has("tutorial"));
    EXPECT_EQ(again.Has("meta_data"), !all);
    EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired());
    const std::vector<std::string> others = Others();
    if (all) {
      EXPECT_THAT(others, testing::IsEmpty()) << "the copies go with the farm";
    } else {
      ASSERT_THAT(others, ElementsAre(MatchesRegex(kKeptName)));
      EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
    }
  }
}

// A repair cut short between its link and its rename leaves the damaged file under both names; the next one keeps it
// under the one it has.
TEST_F(SaveStoreTest, ARepairCutShortIsDoneAgainWithoutASecondCopy) {
  WriteSave(kTable, kAutoIndex);
  const fs::path earlier = folder_.Path() / "gameDB.damaged-20260101T000000Z";
  fs::create_hard_link(File(), earlier);
  WriteFile(folder_.Path() / "gameDB.repaired", "half");
  const std::string damagedBytes = ReadFile(File()).value();

  Open().Set("meta_data", 2, true);
  EXPECT_EQ(Open().Get("meta_data", 0), 2);
  EXPECT_THAT(Others(), ElementsAre("gameDB.damaged-20260101T000000Z"));
  EXPECT_EQ(ReadFile(earlier), damagedBytes);
}

// SQLite's own limit is 512 bytes, its journal's name included; Linux allows 4,095.
TEST_F(SaveStoreTest, AFolderOfALongPathWorks) {
  fs::path folder = folder_.Path();
  while (folder.string().size() < 3000) folder /= std::string(200, 'f');
  fs::create_directories(folder);
  {
    DatabaseService store(folder);
    store.Set("meta_data", 4, true);
    store.Set("tutorial", 5, true);
  }
  EXPECT_EQ(DatabaseService(folder).Get("meta_data", 0), 4);
  // And its repair, whose drafts are longer still.
  {
    SqliteDatabase database(folder / "gameDB");
    database.Execute(R"(alter table "DatabaseItem" drop column "Date")");
  }
  DatabaseService repaired(folder);
  EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
  EXPECT_EQ(repaired.Get("tutorial", 0), 5);
  repaired.Set("tutorial", 6, true);
  Singleton<SaveHealth>().NoteAltered("tutorial", "a test");
  EXPECT_EQ(DatabaseService(folder).Get("tutorial", 0), 6);
}

TEST_F(SaveStoreTest, ASaveFileThatCannotBeWrittenInAWritableFolderIsNamed) {
  DatabaseService store = Open();
  store.Set("meta_data", 1, true);
  // Replaced under the game, as a restore of a backup would.
  {
    SqliteDatabase other(folder_.Path() / "other");
    SaveFile::CreateTable(other);
  }
  fs::rename(folder_.Path() / "other", File());
  EXPECT_THROW(store.Set("meta_data", 2, true), Error);
  EXPECT_EQ(Singleton<SaveHealth>().Failure(),
            fmt::format("the file {} was replaced while the game ran", File().string()));
  store.Set("meta_data", 3, true);
  EXPECT_EQ(Singleton<SaveHealth>().Failure(), "") << "written into the new file";
  EXPECT_EQ(Open().Get("meta_data", 0), 3);

  if (geteuid() != 0 || system(fmt::format("chattr +i '{}' 2>/dev/null", File().string()).c_str()) != 0) {
    GTEST_SKIP() << "only root can make a file immutable, on a file system that can";
  }
  EXPECT_THROW(store.Set("meta_data", 4, true), Error);
  EXPECT_EQ(system(fmt::format("chattr -i '{}'", File().string()).c_str()), 0);
  EXPECT_EQ(Singleton<SaveHealth>().Failure(), fmt::format("the file {} can't be written", File().string()));
}

// The system's reason, once: the draft that the file is made under is no name for the player.
TEST_F(SaveStoreTest, ASaveFileThatCannotBeMadeSaysWhy) {
  const fs::path notAFolder = folder_.Path() / "saves";
  WriteFile(notAFolder, "");
  EXPECT_THAT([&] { DatabaseService{notAFolder}; },
              ThrowsMessage<Error>(testing::StrEq(
                  fmt::format("The save file {} cannot be made: Not a directory", (notAFolder / "gameDB").string()))));
}

TEST_F(SaveStoreTest, MoreColumnsThanOursAreFine) {
  WriteSave(R"(create table "DatabaseItem" ("Key" varchar primary key, "Data", "Date", "Note"))");
  Open().Set("meta_data", 3, true);
  EXPECT_EQ(Open().Get("meta_data", 0), 3);
  EXPECT_FALSE(Singleton<SaveHealth>().TakeRepaired());
  EXPECT_THAT(Others(), testing::IsEmpty());
}

// A start refused for a record names the save file, which the store tells SaveHealth before it opens it.
TEST_F(SaveStoreTest, AFileWhoseRecordsCannotBeReadIsRefusedAndLeftAsItWas) {
  struct Case {
    const char* name;
    const char* create;
    const char* damagedPage;
    const char* named;
  };
  for (const Case& damage : {
           Case{"a damaged page of the table", kTable, "DatabaseItem",
                "Part of the saved farm cannot be read: the save file is damaged where it holds the records "
                "'core_persistence', 'meta_data' and 'tutorial'"},
           Case{"a table without the data",
                R"(create table "DatabaseItem" ("Key" varchar primary key, "Text"))",
                {},
                "no data"},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(damage.create, damage.damagedPage);
    const std::string before = ReadFile(File()).value();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<Error>(HasSubstr(damage.named)));
    EXPECT_EQ(Singleton<SaveHealth>().File(), File());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_THAT(Others(), testing::IsEmpty());
  }
}

// Without a key index that can be read, nothing confirms what a scan of a damaged table gives: a page that lost a row
// must not make a farm that lacks it.
TEST_F(SaveStoreTest, ATableThatNoIndexConfirmsIsTakenOnlyWhereItsPagesAreWhole) {
  struct Case {
    const char* name;
    const char* create;
    bool indexUnreadable;
  };
  for (const Case& damage : {
           Case{"a table without a key index", R"(create table "DatabaseItem" ("Key" varchar, "Data", "Date"))", false},
           Case{"a key index that cannot be read", kTable, true},
       }) {
    SCOPED_TRACE(damage.name);
    WriteSave(damage.create);
    DropLastCellOf("DatabaseItem");
    if (damage.indexUnreadable) MakeIndexUnreadable();
    const std::string before = ReadFile(File()).value();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<SavedRecordError>(HasSubstr("no key index that can be read")));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_THAT(Others(), testing::IsEmpty());
  }

  // The same index beside a whole table, with rows under names that the game does not write, such as a later
  // version's: the scan's rows are all there, and are taken as they are.
  WriteSave(kTable);
  AddLaterRecords(200);
  ASSERT_NE(SqliteDatabase(File()).Execute(R"(select count(*) from dbstat where name = ?)", {kAutoIndex})[0][0], "1")
      << "an index of one page, which loses none below its root";
  MakeIndexUnreadable();
  DatabaseService store = Open();
  EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
  EXPECT_EQ(store.Get<Json>("later_record_000"), Json::Parse(R"({"n":0})"));
  EXPECT_EQ(store.Get<Json>("later_record_199"), Json::Parse(R"({"n":199})"));
  EXPECT_EQ(store.Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
}

// A refusal of a large save names a few of its records, and fits its popup.
TEST_F(SaveStoreTest, ARefusalNamesAFewRecordsAndCountsTheRest) {
  WriteSave(kTable);
  AddLaterRecords(200);
  DamagePageOf("DatabaseItem");
  try {
    Open();
    ADD_FAILURE() << "a start on a table that cannot be read";
  } catch (const SavedRecordError& refused) {
    EXPECT_THAT(refused.what(), HasSubstr("the records 'core_persistence', 'later_record_000', 'later_record_001' and "
                                          "200 more"));
    EXPECT_LT(std::string_view(refused.what()).size(), 200u);
  }
}

// The game writes its keys and data as text. A flipped bit of a record's header can make SQLite read its data as a
// number, or cut it short, which no read can mend: such a record is never written back as the farm's.
TEST_F(SaveStoreTest, AKeyOrDataThatIsNotTheGamesTextIsDamage) {
  // A number where the column takes text: SQLite's check finds it, and both reads give it alike.
  WriteSave(R"(create table "DatabaseItem" ("Key" varchar primary key not null, "Data", "Date" datetime))");
  {
    SqliteDatabase database(File());
    database.Execute(R"(update "DatabaseItem" set "Data" = 135387761176164 where "Key" = 'meta_data')");
    database.Execute("pragma writable_schema = on");
    database.Execute("update sqlite_master set sql = ? where name = 'DatabaseItem'", {kTable});
  }
  const auto refused = [&](const char* named) {
    const std::string before = ReadFile(File()).value();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<SavedRecordError>(HasSubstr(named)));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_THAT(Others(), testing::IsEmpty());
  };
  ASSERT_THAT(Check("pragma integrity_check"), HasSubstr("NUMERIC value"));
  refused("the record 'meta_data'");

  // A blob as a key, in a table that lacks the date and is read as it is.
  WriteSave(R"(create table "DatabaseItem" ("Key" varchar primary key, "Data"))");
  SqliteDatabase(File()).Execute(R"(update "DatabaseItem" set "Key" = cast("Key" as blob) where "Key" = 'tutorial')");
  refused("the record 'tutorial'");

  // A data whose size in its header lost a byte: it reads cut short, and its row's date, the last, fails.
  WriteSave(kTable);
  const size_t header = RecordHeaderOf("meta_data", R"({"a":1})");
  Damage([&](std::string& bytes) { bytes[header + 2] ^= 2; });
  refused("the record 'meta_data'");
}

// Where only a record's date cannot be read, its key and data are whole: the date is left empty, as for a table
// without it, and the farm plays on from the repaired file.
TEST_F(SaveStoreTest, ARecordWhoseDateCannotBeReadIsReadWithoutIt) {
  WriteSave(kTable);
  const size_t header = RecordHeaderOf("meta_data", R"({"a":1})");
  Damage([&](std::string& bytes) { bytes[header + 3] ^= 1; });  // a null date that takes a byte the record lacks
  ASSERT_NE(Check("pragma integrity_check"), "ok");
  const std::string damagedBytes = ReadFile(File()).value();

  DatabaseService store = Open();
  EXPECT_TRUE(Singleton<SaveHealth>().TakeRepaired());
  EXPECT_EQ(store.Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
  EXPECT_EQ(store.Get<Json>("tutorial"), Json::Parse(R"({"a":1})"));
  store.Set("tutorial", 2, true);
  EXPECT_EQ(Check("pragma integrity_check"), "ok");
  EXPECT_EQ(Open().Get<Json>("meta_data"), Json::Parse(R"({"a":1})"));
  const std::vector<std::string> others = Others();
  ASSERT_THAT(others, ElementsAre(MatchesRegex(kKeptName)));
  EXPECT_EQ(ReadFile(folder_.Path() / others[0]), damagedBytes);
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

  store.Set("c", 3, false);
  store.Remove(hostile);
  EXPECT_FALSE(Open().Has(hostile));
  EXPECT_EQ(Open().Get("b", 0), 2);
  EXPECT_FALSE(Open().Has("c")) << "a removal writes no row set without a flush";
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

// A removal is written at once. Where that fails, as a save can, the record is gone from memory and the notice says
// why; the next write that succeeds, a save or another removal, removes it from the file, also where the file was
// damaged and its rewrite failed. A record set again after its removal is written, and the saves after it keep it.
TEST_F(SaveStoreTest, ARemovalThatFailsIsNotedAndDoneByTheNextWriteThatSucceeds) {
  struct Case {
    const char* name;
    bool fullDisk;  // else a trigger refuses the removal
    void (*next)(DatabaseService&);
    bool damaged = false;  // a header that lets SQLite only read the file, found at the start
  };
  const auto save = [](DatabaseService& store) { store.Set("meta_data", 2, true); };
  for (const Case& failing : {
           Case{"refused, then a save", false, save},
           Case{"on a full disk, then a save", true, save},
           Case{"refused, then another removal", false, [](DatabaseService& store) { store.Remove("meta_data"); }},
           Case{"refused, then set again", false, [](DatabaseService& store) { store.Set("tutorial", 7, true); }},
           Case{"refused, then set again and another save", false,
                [](DatabaseService& store) {
                  store.Set("tutorial", 7, true);
                  store.Set("meta_data", 2, true);
                }},
           Case{"in a damaged file, then a save", true, save, true},
       }) {
    SCOPED_TRACE(failing.name);
    WriteSave(kTable);
    if (failing.damaged) Damage([](std::string& bytes) { bytes[18] = 3; });
    DatabaseService store = Open();
    Singleton<SaveHealth>().TakeTellings();
    {
      std::optional<WritesFail> full;
      std::optional<SqliteDatabase> other;
      if (failing.fullDisk) {
        full.emplace();
      } else {
        other.emplace(File());
        other->Execute("create trigger fault before delete on DatabaseItem begin select raise(fail, 'no'); end");
      }
      EXPECT_ANY_THROW(store.Remove("tutorial"));
      full.reset();
      if (other) other->Execute("drop trigger fault");
    }
    EXPECT_FALSE(store.Has("tutorial"));
    EXPECT_NE(Singleton<SaveHealth>().Failure(), "");
    EXPECT_TRUE(Open().Has("tutorial")) << "the file keeps the previous save";

    failing.next(store);
    EXPECT_EQ(Singleton<SaveHealth>().Failure(), "");
    const DatabaseService again = Open();
    for (const char* key : {"tutorial", "meta_data", "core_persistence"}) {
      EXPECT_EQ(again.GetText(key), store.GetText(key)) << key;
    }
  }
}

// The player stays told until the save's rows are written: a removal writes itself alone, and one that fails as well
// changes nothing of that. Where the folder was made anew, the removal opens the new file, which the next save writes
// the whole farm into.
TEST_F(SaveStoreTest, ARemovalAfterASaveThatFailedLeavesTheFailureTold) {
  struct Case {
    const char* name;
    bool folderMadeAnew;        // else the disk is full
    bool removalFails = false;  // on the full disk too, before the one that succeeds
  };
  for (const Case& failing : {
           Case{"on a full disk", false},
           Case{"on a full disk, and a removal too", false, true},
           Case{"in a folder made anew", true},
       }) {
    SCOPED_TRACE(failing.name);
    WriteSave(kTable);
    DatabaseService store = Open();
    if (failing.folderMadeAnew) {
      EmptyFolder();
      EXPECT_ANY_THROW(store.Set("meta_data", 2, true));
    } else {
      WritesFail full;
      EXPECT_ANY_THROW(store.Set("meta_data", 2, true));
      if (failing.removalFails) {
        EXPECT_ANY_THROW(store.Remove("core_persistence"));
      }
    }
    const std::string told = Singleton<SaveHealth>().Failure();
    EXPECT_NE(told, "");
    store.Remove("tutorial");
    EXPECT_FALSE(Open().Has("tutorial"));
    EXPECT_EQ(Singleton<SaveHealth>().Failure(), told) << "the save's rows are not written yet";
    store.Set("board", 3, true);
    EXPECT_EQ(Singleton<SaveHealth>().Failure(), "");
    const DatabaseService again = Open();
    for (const char* key : {"meta_data", "tutorial", "core_persistence", "board"}) {
      EXPECT_EQ(again.GetText(key), store.GetText(key)) << key;
    }
  }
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
  core.Set("user_id_key", std::string("Kivo"));
  core.Set("event_index", 1);
  core.Remove("event_index");
  core.Save(true);

  DatabaseService reopened = Open();
  EXPECT_EQ(reopened.GetText("core_persistence"), R"({"is_accepted":"false","user_id_key":"\"Kivo\""})");
  EXPECT_EQ(CorePersistenceService(reopened).Get<std::string>("user_id_key"), "Kivo");
}

}  // namespace
}  // namespace kivo
