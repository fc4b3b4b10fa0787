#include "frame/save/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "core/date_time.h"
#include "core/file_descriptor.h"
#include "core/files.h"
#include "core/log.h"
#include "core/string_utils.h"
#include "frame/save/persistence.h"
#include "frame/save/record_reading.h"

namespace kivo::SaveFile {
namespace {

namespace fs = std::filesystem;
using Row = SqliteDatabase::Row;

constexpr std::array<std::string_view, 3> kColumns = {"Key", "Data", "Date"};

// The drafts beside the file: a new one before it has its table, a repaired one before it takes the damaged one's
// place, and a copy being kept where the system makes no unnamed files. Each is whole before it takes a name.
constexpr std::string_view kNewDraft = ".new", kRepairedDraft = ".repaired", kCopyDraft = ".copy";

// Kept copies of one kind and second, before the names are taken up.
constexpr int kMostNamesTried = 1000;

constexpr std::string_view kWasMissing = "missing";

// What `pragma table_info` says of one column.
const Row* FindColumn(const std::vector<Row>& columns, std::string_view name) {
  const auto found =
      std::ranges::find_if(columns, [&](const Row& column) { return EqualsIgnoreCase(column[1], name); });
  return found == columns.end() ? nullptr : &*found;
}

// What the check of a file finds besides whether it is damaged.
struct Found {
  bool empty = false;         // it holds nothing, not even a table
  bool pagesDamaged = false;  // SQLite finds its pages damaged, rather than only its table's form wrong
};

// Empty when the file can take the next save. A table with more columns than these is fine. Throws, naming the file,
// when it is an SQLite file of another program's, which must not take the game's table.
std::string FindDamage(SqliteDatabase& database, const fs::path& file, Found& found) {
  if (database.Execute("pragma page_count").at(0).at(0) == "0") {
    found.empty = true;
    return {};
  }
  // The whole check: the quick one passes over an index that no longer matches its table, and every save that
  // writes such a row fails.
  const std::vector<Row> check = database.Execute("pragma integrity_check(1)");
  if (check.size() != 1 || check[0][0] != "ok") {
    found.pagesDamaged = true;
    return "SQLite finds it damaged: " + check.at(0).at(0);
  }
  const std::vector<Row> columns = database.Execute(R"(pragma table_info("DatabaseItem"))");
  if (columns.empty()) {
    std::vector<std::string> names;
    for (Row& row : database.Execute("select name from sqlite_master where name not like 'sqlite^_%' escape '^'")) {
      names.push_back(std::move(row[0]));
    }
    if (names.empty()) {
      found.empty = true;
      return {};
    }
    throw Error(
        "The file {} is not a save of this game: it holds the tables or indexes \"{}\" and no \"DatabaseItem\". It "
        "was left as it is; is the data folder the right one?",
        file.string(), Join(names, "\", \""));
  }
  for (const std::string_view name : kColumns) {
    if (!FindColumn(columns, name)) return fmt::format("its table lacks the column \"{}\"", name);
  }
  // A replacing insert needs the key to be unique.
  if (FindColumn(columns, "Key")->at(5) == "0") return R"(the column "Key" of its table is not its key)";
  return {};
}

std::string DamageOf(SqliteDatabase& database, const fs::path& file, Found& found) {
  try {
    return FindDamage(database, file, found);
  } catch (const SqliteError& error) {
    found.pagesDamaged = true;
    return error.what();
  }
}

// SQLite reads nothing of a file whose header it does not take, though every record in it may be whole: one bit can
// make a fixed field of the header unknown to it ("file is not a database", "unsupported file format"), or give a
// page size, page count, reserved space or text encoding with which it reads the pages wrongly. Such a file is read
// through a copy in memory whose header says what the game's own files say, when that copy is whole.
constexpr size_t kHeaderSize = 100;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr uint32_t kSmallestPage = 512, kLargestPage = 65536;
constexpr uint32_t kNewestSchemaFormat = 4;

// Whether SQLite, on its own, finds the database whole and holding something; `found` then says what else it found.
bool ReadsWhole(SqliteDatabase& database, const fs::path& file, Found& found) {
  try {
    return FindDamage(database, file, found).empty() && !found.empty;
  } catch (const std::exception&) {
    return false;  // not a file of the game's
  }
}

uint32_t BigEndian(const std::string& bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutBigEndian(std::string& bytes, size_t at, size_t length, uint32_t value) {
  for (size_t i = length; i-- > 0; value >>= 8) bytes[at + i] = static_cast<char>(value & 0xff);
}

bool IsPageSize(uint32_t size) { return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0; }

// The one that the header gives when SQLite takes it, else each that the file's length allows.
std::vector<uint32_t> PageSizes(const std::string& header, uintmax_t fileSize) {
  const uint32_t stored = BigEndian(header, 16, 2);
  if (IsPageSize(stored == 1 ? kLargestPage : stored)) return {stored == 1 ? kLargestPage : stored};
  std::vector<uint32_t> sizes;
  for (uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
    if (fileSize % size == 0) sizes.push_back(size);
  }
  return sizes;
}

// Read and written with a journal, as the game writes its files, with no reserved space and its texts in UTF-8.
std::string GamesHeader(std::string header, uint32_t pageSize, uintmax_t fileSize) {
  header.replace(0, kMagic.size(), kMagic);
  PutBigEndian(header, 16, 2, pageSize == kLargestPage ? 1 : pageSize);
  header.replace(18, 6, "\x01\x01\x00\x40\x20\x20", 6);
  PutBigEndian(header, 28, 4, static_cast<uint32_t>(fileSize / pageSize));
  if (BigEndian(header, 44, 4) > kNewestSchemaFormat) PutBigEndian(header, 44, 4, kNewestSchemaFormat);
  PutBigEndian(header, 56, 4, 1);
  return header;
}

// The file's header, and its size; nothing when it is shorter than a header.
std::optional<std::pair<std::string, uintmax_t>> HeaderOf(const fs::path& file) {
  const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  std::string header(kHeaderSize, '\0');
  if (!opened || fstat(opened.Get(), &status) != 0 ||
      pread(opened.Get(), header.data(), kHeaderSize, 0) != static_cast<ssize_t>(kHeaderSize)) {
    return std::nullopt;
  }
  return std::pair(std::move(header), static_cast<uintmax_t>(status.st_size));
}

// For a file that cannot be read, or reads damaged, as it stands. Where its header alone is at fault, `database`
// becomes the copy that reads whole, and `damage` says so. The whole file is read only where its header is not the
// game's already, and once: each page size that is tried changes the header of the one copy in memory.
void ReadPastHeader(const fs::path& file, SqliteDatabase& database, std::string& damage, Found& found) {
  const auto header = HeaderOf(file);
  if (!header) return;
  const auto& [stored, fileSize] = *header;
  std::shared_ptr<std::string> image;
  for (const uint32_t pageSize : PageSizes(stored, fileSize)) {
    const std::string games = GamesHeader(stored, pageSize, fileSize);
    if (games == stored) return;  // the fault lies elsewhere
    if (!image) {
      std::optional<std::string> bytes = ReadFile(file);
      if (!bytes || bytes->size() != fileSize) return;  // gone or changed meanwhile
      image = std::make_shared<std::string>(*std::move(bytes));
    }
    image->replace(0, kHeaderSize, games);  // no database reads it meanwhile: the last try's has closed
    try {
      SqliteDatabase mended = SqliteDatabase::InMemory(file, image);
      Found whole;
      if (!ReadsWhole(mended, file, whole)) continue;
      database = std::move(mended);
      damage = fmt::format("its header is damaged ({})", damage);
      found = whole;
      return;
    } catch (const std::exception&) {
      // Not this page size, or not a file of the game's
    }
  }
}

// A missing "Date" reads as empty.
std::vector<Row> ReadDamaged(SqliteDatabase& database, std::string_view damage, bool pagesDamaged) {
  const std::vector<Row> columns = database.Execute(R"(pragma table_info("DatabaseItem"))");
  if (!FindColumn(columns, "Key") || !FindColumn(columns, "Data")) throw Error("its table has no keys or no data");
  return ReadRecords(database, FindColumn(columns, "Date") ? R"("Date")" : "null", damage, pagesDamaged);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

// With the system's code, which says whether the disk is full or the folder read-only.
[[noreturn]] void FailWith(std::string_view what, const fs::path& path, int cause) {
  throw std::system_error(cause, std::generic_category(), fmt::format("{} {}", what, path.string()));
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

// So that a name that a file took, or lost, stays so after a power cut.
void SyncFolder(const fs::path& file) {
  const fs::path folder = FolderOf(file);
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened) fsync(opened.Get());
}

// Gives `from` the name `to` unless a file has it. False when one has.
bool MoveIfFree(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) FailWith("Cannot move aside", from, errno);
  // A file system that cannot refuse to replace: a link can.
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  FailWith("Cannot move aside", from, errno);
}

std::string UtcStamp() {
  const CivilTime now = DateTime::UtcNow().Civil();
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

// gameDB.<kind>-<UTC time>, and for a second one in the same second gameDB.<kind>-<UTC time>-2, and so on.
template <class TryName>
fs::path TakeFreeName(const fs::path& file, std::string_view kind, TryName&& tryName) {
  const std::string stem = fmt::format("{}.{}-{}", file.string(), kind, UtcStamp());
  for (int attempt = 1; attempt <= kMostNamesTried; ++attempt) {
    const fs::path name = attempt == 1 ? fs::path(stem) : fs::path(fmt::format("{}-{}", stem, attempt));
    if (tryName(name)) return name;
  }
  throw Error("Cannot keep a copy of {}: the names {}-... are all taken", file.string(), stem);
}

// A draft that a start which was cut short left, or anything else under its name: a file goes, a folder is moved
// aside, as it may hold what someone put there.
void ClearDraft(const fs::path& draft) {
  for (const char* part : {"", "-journal"}) {
    const fs::path leftover = WithSuffix(draft, part);
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(leftover, failure);
    if (!fs::exists(status)) continue;
    if (!fs::is_directory(status)) {
      if (!fs::remove(leftover, failure) && failure) FailWith("Cannot remove the leftover", leftover, failure.value());
      continue;
    }
    const fs::path aside =
        TakeFreeName(leftover, "leftover", [&](const fs::path& name) { return MoveIfFree(leftover, name); });
    Log::Warning("The folder {} stood where the game writes a draft of its save, and was moved to {}",
                 leftover.string(), aside.string());
  }
}

// In one transaction, so a crash leaves no half of it under the file's name.
void WriteSoundCopy(const fs::path& copy, const std::vector<Row>& records) {
  ClearDraft(copy);
  SqliteDatabase database(copy);
  database.Transaction([&] {
    CreateTable(database);
    SqliteDatabase::Statement insert = PrepareInsert(database);
    for (const Row& record : records) insert.Run({record[0], record[1], record[2]});
  });
}

// Whether `name` is, itself, the file of this status.
bool Names(const fs::path& name, const struct stat& file) {
  struct stat own {};
  return lstat(name.c_str(), &own) == 0 && own.st_dev == file.st_dev && own.st_ino == file.st_ino;
}

// A kept copy of this kind that is the file itself: a repair that was cut short between its link and its rename.
std::optional<fs::path> KeptAlready(const fs::path& file, std::string_view kind) {
  struct stat own {};
  if (stat(file.c_str(), &own) != 0) return std::nullopt;
  for (const fs::path& copy : KeptCopies(file, kind)) {
    if (Names(copy, own)) return copy;
  }
  return std::nullopt;
}

bool CopyBytes(int from, int to) {
  char chunk[1 << 16];
  for (;;) {
    const ssize_t count = read(from, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return fsync(to) == 0;
    for (ssize_t done = 0; done < count;) {
      const ssize_t written = write(to, chunk + done, count - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      done += written;
    }
  }
}

// A link keeps the file under its own name until the sound copy takes its place, and costs no room.
fs::path KeepBeside(const fs::path& file) {
  if (const std::optional<fs::path> kept = KeptAlready(file, kDamaged)) return *kept;
  bool linked = true;
  const fs::path kept = TakeFreeName(file, kDamaged, [&](const fs::path& name) {
    if (link(file.c_str(), name.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    linked = false;  // a file system without hard links
    return true;
  });
  return linked ? kept : KeepCopy(file, kDamaged);
}

// A file that no start has yet made, whole with its table before it takes the name: a start cut short leaves no
// empty file, which a later start would take for a lost farm.
void CreateNew(const fs::path& file) {
  const fs::path draft = WithSuffix(file, kNewDraft);
  try {
    ClearDraft(draft);
    // Made here for the system's reason when it cannot be: SQLite's errno is then that of its retry to only read.
    if (!FileDescriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644))) {
      throw SqliteError(std::strerror(errno), SQLITE_CANTOPEN);
    }
    SqliteDatabase database(draft);
    CreateTable(database);
  } catch (const SqliteError& error) {
    throw SqliteError(fmt::format("The save file {} cannot be made: {}", file.string(), error.Reason()), error.Code(),
                      error.ExtendedCode());
  } catch (const std::exception& error) {
    throw Error("The save file {} cannot be made: {}", file.string(), error.what());
  }
  if (!MoveIfFree(draft, file)) std::remove(draft.c_str());  // another game on the same folder made it meanwhile
  SyncFolder(file);
}

// A copy of this kind that holds the same bytes already, such as each start that is refused again after the same
// change leaves: the file is kept once, not once a try.
std::optional<fs::path> FindSameCopy(const fs::path& from, const fs::path& file, std::string_view kind) {
  const std::optional<std::string> bytes = ReadFile(from);
  if (!bytes) return std::nullopt;
  for (const fs::path& copy : KeptCopies(file, kind)) {
    std::error_code unreadable;
    if (!fs::is_regular_file(copy, unreadable) || fs::file_size(copy, unreadable) != bytes->size()) continue;
    if (ReadFile(copy) == bytes) return copy;
  }
  return std::nullopt;
}

// Where a copy is written when it cannot be written unnamed: not of a kept copy's form, so that a kill in the middle
// of it leaves nothing that could be taken for one. The next copy clears it.
fs::path CopyDraft(const fs::path& file) { return WithSuffix(file, kCopyDraft); }

// Unnamed until whole, so that a kill leaves nothing behind, and then named through /proc. Nothing when the system has
// no /proc, or makes no unnamed files. Not named by its descriptor alone (AT_EMPTY_PATH): that takes a right which a
// process in a container may seem to hold and lack, and only a try after the copy would tell.
std::optional<fs::path> KeepUnnamed(const fs::path& file, std::string_view kind, int from) {
  if (access("/proc/self/fd", F_OK) != 0) return std::nullopt;
  const FileDescriptor draft(open(FolderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
  if (!draft && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) return std::nullopt;
  if (!draft) FailWith("Cannot keep a copy of", file, errno);
  if (!CopyBytes(from, draft.Get())) FailWith("Cannot copy", file, errno);
  const std::string unnamed = fmt::format("/proc/self/fd/{}", draft.Get());
  return TakeFreeName(file, kind, [&](const fs::path& name) {
    if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    FailWith("Cannot keep a copy of", file, errno);
  });
}

// Whole under the draft's name before it takes a kept copy's, which it never takes from another file.
fs::path KeepThroughDraft(const fs::path& file, std::string_view kind, int from) {
  const fs::path draft = CopyDraft(file);
  {
    const FileDescriptor to(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!to) FailWith("Cannot keep a copy of", file, errno);
    if (!CopyBytes(from, to.Get())) {
      const int cause = errno;
      unlink(draft.c_str());
      FailWith("Cannot copy", file, cause);
    }
  }
  try {
    return TakeFreeName(file, kind, [&](const fs::path& name) { return MoveIfFree(draft, name); });
  } catch (...) {
    unlink(draft.c_str());
    throw;
  }
}

// Of `from`, under a kept copy's name beside `file`: whole under that name or not there at all.
fs::path KeepCopyOf(const fs::path& from, const fs::path& file, std::string_view kind) {
  ClearDraft(CopyDraft(file));
  if (std::optional<fs::path> same = FindSameCopy(from, file, kind)) return *std::move(same);
  const FileDescriptor in(open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in) FailWith("Cannot read", from, errno);
  std::optional<fs::path> kept = KeepUnnamed(file, kind, in.Get());
  if (!kept) kept = KeepThroughDraft(file, kind, in.Get());
  SyncFolder(file);
  return *std::move(kept);
}

// The file's bytes as a database in memory, which SQLite reads without anything that lies beside the file.
// `named` names it in messages.
std::optional<SqliteDatabase> InMemory(const fs::path& file, const fs::path& named) {
  try {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    return SqliteDatabase::InMemory(named, std::make_shared<std::string>(*std::move(bytes)));
  } catch (const std::exception&) {
    return std::nullopt;  // not a regular file, or not one that SQLite takes
  }
}

constexpr std::array<std::string_view, 2> kSides = {"-journal", "-wal"};

// What lies under a side file's name. SQLite passes over one of no byte, as over none.
enum class Side { kNone, kFile, kLink, kOther };

Side SideAt(const fs::path& path) {
  std::error_code failure;
  const fs::file_status status = fs::symlink_status(path, failure);
  if (fs::is_symlink(status)) return Side::kLink;
  if (fs::is_regular_file(status)) return fs::file_size(path, failure) > 0 ? Side::kFile : Side::kNone;
  return fs::exists(status) ? Side::kOther : Side::kNone;
}

// Whether anything lies under the name of one of the file's side files, but a journal of no byte.
bool HasSideFile(const fs::path& file) {
  return std::ranges::any_of(kSides,
                             [&](std::string_view side) { return SideAt(WithSuffix(file, side)) != Side::kNone; });
}

// Whether SQLite finds the draft whole, with the game's table and a record in it, by its own bytes. One that it
// cannot read is none, and so is one beside a journal: the draft's own is that of a transaction cut short, which
// leaves it empty, and another file's would make it that other file.
bool HoldsAFarm(const fs::path& draft) {
  if (HasSideFile(draft)) return false;
  std::optional<SqliteDatabase> database = InMemory(draft, draft);
  Found found;
  // A repair of a farm that had no record left, or a draft of a file that held none, holds nothing.
  return database && ReadsWhole(*database, draft, found) &&
         !database->Execute(R"(select 1 from "DatabaseItem" limit 1)").empty();
}

// Where the file is gone or holds nothing, a draft that holds a farm whole is the farm: a kill just before a repair's
// rename leaves it, with that session's play, only in the repair's draft, and one in the middle of a copy leaves the
// file as it was in the copy's. It takes the file's name. False when no draft holds one.
// `was` says what stood under the file's name: "missing", "empty" or "a link to nothing", which the draft replaces.
bool TakeWholeDraft(const fs::path& file, std::string_view was) {
  for (const std::string_view kind : {kRepairedDraft, kCopyDraft}) {
    const fs::path draft = WithSuffix(file, kind);
    std::error_code failure;
    if (!fs::is_regular_file(fs::symlink_status(draft, failure)) || !HoldsAFarm(draft)) continue;
    try {
      if (was == kWasMissing ? !MoveIfFree(draft, file) : std::rename(draft.c_str(), file.c_str()) != 0) continue;
    } catch (const std::exception&) {
      continue;
    }
    SyncFolder(file);
    Log::Warning("The save file {} was {}: the farm that {} held whole takes its place", file.string(), was,
                 draft.string());
    return true;
  }
  return false;
}

// Whether the file's own bytes, without what lies beside it, hold nothing: no byte, or no table that SQLite finds.
bool HoldsNothing(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return false;
  if (bytes->empty()) return true;
  try {
    SqliteDatabase database = SqliteDatabase::InMemory(file, std::make_shared<std::string>(*std::move(bytes)));
    // A file that names a table holds something, whatever state its pages are in: only one that names none is checked
    // whole, which would cost a start after a save cut short on a large farm a second check.
    if (!database.Execute("select 1 from sqlite_master limit 1").empty()) return false;
    Found found;
    FindDamage(database, file, found);  // empty only where SQLite finds it whole
    return found.empty;
  } catch (const std::exception&) {
    return false;  // damaged, or not the game's: what lies beside it may well be its own
  }
}

// Where a link leads, followed to its end, also where nothing is there: SQLite opens the file by that name, and looks
// for its journal beside it. Nothing when the file is no link, or its links go round.
std::optional<fs::path> LinkedFile(const fs::path& file) {
  constexpr int kMostLinks = 40;  // as the system follows
  fs::path at = file;
  for (int link = 0; link <= kMostLinks; ++link) {
    std::error_code failure;
    if (!fs::is_symlink(fs::symlink_status(at, failure))) return link == 0 ? std::nullopt : std::optional(at);
    const fs::path to = fs::read_symlink(at, failure);
    if (failure) return std::nullopt;
    at = to.is_absolute() ? to : FolderOf(at) / to;
  }
  return std::nullopt;
}

// The names beside which SQLite looks for the file's journal: its own, and where it is a link, that of the file that it
// leads to.
std::vector<fs::path> SideFileOwners(const fs::path& file) {
  std::vector<fs::path> owners{file};
  if (std::optional<fs::path> linked = LinkedFile(file)) owners.push_back(*std::move(linked));
  return owners;
}

// A journal or write-ahead log beside the file, and the name that it lies beside.
struct SideFile {
  fs::path owner;
  std::string_view side;
  bool link = false;

  fs::path Path() const { return WithSuffix(owner, side); }
};

// Each that SQLite would read: a link too, which it refuses to open, and which then refuses the start. One that is no
// regular file otherwise (a folder, a pipe) refuses the start, named, as ever.
std::vector<SideFile> SideFilesOf(const fs::path& file) {
  std::vector<SideFile> found;
  for (const fs::path& owner : SideFileOwners(file)) {
    for (const std::string_view side : kSides) {
      const Side at = SideAt(WithSuffix(owner, side));
      if (at == Side::kLink || at == Side::kFile) found.push_back({owner, side, at == Side::kLink});
    }
  }
  return found;
}

// Whether the file's header says that it is written through a write-ahead log: SQLite writes one only beside such a
// file, so one beside any other is another file's.
bool WritesAhead(const fs::path& file) {
  const auto header = HeaderOf(file);
  return header && header->first[18] == 2 && header->first[19] == 2;
}

// Under a name of its own beside the name that it lay beside, so that SQLite never sees it. The link itself, where it
// is one: never what it leads to.
void KeepAside(const fs::path& file, const SideFile& stray, std::string_view why) {
  const fs::path path = stray.Path();
  const fs::path kept =
      TakeFreeName(stray.owner, stray.side.substr(1), [&](const fs::path& name) { return MoveIfFree(path, name); });
  SyncFolder(stray.owner);
  Log::Warning("{} lay beside the save file {}, and {}: it was kept as {}, not played into the farm", path.string(),
               file.string(), why, kept.string());
}

// The copy of this kind that was written last.
std::optional<fs::path> LatestCopy(const fs::path& file, std::string_view kind) {
  std::optional<fs::path> latest;
  fs::file_time_type written{};
  for (const fs::path& copy : KeptCopies(file, kind)) {
    std::error_code failure;
    const fs::file_time_type time = fs::last_write_time(copy, failure);
    if (!failure && (!latest || time > written)) {
      latest = copy;
      written = time;
    }
  }
  return latest;
}

// SQLite plays a journal beside a file that holds a farm into it: a save's own, cut short, which that undoes, but
// another file's too, which makes the farm that other one, or damages it, and nothing tells the two apart. So first
// the file as it is, and then each side file, is copied beside it, each whole or not at all. A start cut short while
// SQLite played them finds the side files kept already, and the file's copy made before them, the latest: nothing is
// copied twice. Returns where the file is kept as it was.
std::optional<fs::path> KeepBeforePlayback(const fs::path& file, const std::vector<SideFile>& played) {
  const auto kindOf = [](const SideFile& side) { return side.side == "-wal" ? kPlayedWal : kPlayedJournal; };
  if (std::ranges::all_of(
          played, [&](const SideFile& side) { return FindSameCopy(side.Path(), file, kindOf(side)).has_value(); })) {
    return LatestCopy(file, kUnplayed);
  }
  const fs::path unplayed = KeepCopyOf(file, file, kUnplayed);
  for (const SideFile& side : played) {
    const fs::path kept = KeepCopyOf(side.Path(), file, kindOf(side));
    Log::Warning("SQLite plays {} into the save file {}: the file was kept as it was, as {}, and that as {}",
                 side.Path().string(), file.string(), unplayed.string(), kept.string());
  }
  return unplayed;
}

// A journal or write-ahead log beside a file that is gone or holds nothing is another file's, or this one's before it
// was lost: SQLite would play it into the file that takes the name, new or a draft, and make that another farm. So
// each is kept aside, under a name of its own, before SQLite sees it, as is a write-ahead log beside a file that is
// written without one, and a link, which SQLite would not open. The only journal that the game leaves beside such a
// file is that of a start cut short while it made the table, which held nothing either. Beside a file that holds
// anything, a journal is most likely that of a save cut short, which SQLite plays back once both are copied.
// `was` is empty where a file stands under the name. Returns where the file is kept as it was before the playback.
std::optional<fs::path> LookAtSideFiles(const fs::path& file, std::string_view was) {
  const std::vector<SideFile> strays = SideFilesOf(file);
  if (strays.empty()) return std::nullopt;
  const bool holdsNothing = !was.empty() || HoldsNothing(file);
  std::vector<SideFile> played;
  for (const SideFile& stray : strays) {
    if (stray.link) {
      KeepAside(file, stray, "is a link, which SQLite does not open");
    } else if (holdsNothing) {
      KeepAside(file, stray, fmt::format("that is {}, so it is another file's", was.empty() ? "empty" : was));
    } else if (stray.side == "-wal" && !WritesAhead(file)) {
      KeepAside(file, stray, "that is written without one, so it is another file's");
    } else {
      played.push_back(stray);
    }
  }
  return played.empty() ? std::nullopt : KeepBeforePlayback(file, played);
}

// Where what SQLite played into the file leaves it damaged or another program's, the file as it was before is read
// instead, where that reads whole: another file's journal or log. The repair then writes it.
bool ReadAsBeforePlayback(const fs::path& file, const fs::path& unplayed, SqliteDatabase& database, std::string& damage,
                          Found& found) {
  std::optional<SqliteDatabase> before = InMemory(unplayed, file);
  Found whole;
  if (!before || !ReadsWhole(*before, file, whole)) return false;
  database = *std::move(before);
  damage = fmt::format("{}, once what lay beside it was played into it; it is read as it was before, kept as {}",
                       damage, unplayed.string());
  found = whole;
  return true;
}

Opened OpenTakenDraft(const fs::path& file) {
  Opened opened = Open(file);
  opened.tookDraft = true;
  return opened;
}

}  // namespace

std::vector<fs::path> KeptCopies(const fs::path& file, std::string_view kind) {
  const std::string prefix = fmt::format("{}.{}-", file.filename().string(), kind);
  std::vector<fs::path> copies;
  std::error_code unreadable;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(file), unreadable)) {
    if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
  }
  return copies;
}

void CreateTable(SqliteDatabase& database) {
  database.Execute(
      R"(create table if not exists "DatabaseItem" ("Key" varchar primary key not null, "Data" varchar, "Date" datetime))");
}

SqliteDatabase::Statement PrepareInsert(SqliteDatabase& database) {
  return database.Prepare(R"(insert or replace into "DatabaseItem" ("Key", "Data", "Date") values (?, ?, ?))");
}

fs::path KeepCopy(const fs::path& file, std::string_view kind) { return KeepCopyOf(file, file, kind); }

void ClearDrafts(const fs::path& file) {
  try {
    for (const std::string_view draft : {kNewDraft, kRepairedDraft, kCopyDraft}) ClearDraft(WithSuffix(file, draft));
  } catch (const std::exception& left) {
    Log::Warning("A draft beside the save file could not be removed: {}", left.what());
  }
}

fs::path Replace(const fs::path& file, std::string_view damage, const std::vector<Row>& records) {
  const fs::path copy = WithSuffix(file, kRepairedDraft);
  fs::path damaged;
  try {
    WriteSoundCopy(copy, records);
    struct stat written {};
    const bool known = stat(copy.c_str(), &written) == 0;
    damaged = KeepBeside(file);
    // Network and FUSE file systems can report a rename as failed that they did: then the file is the sound copy.
    if (std::rename(copy.c_str(), file.c_str()) != 0) {
      const int cause = errno;
      if (!known || !Names(file, written)) FailWith("Cannot rename", copy, cause);
    }
  } catch (const std::exception& error) {
    std::error_code ignored;
    for (const char* part : {"", "-journal"}) fs::remove(WithSuffix(copy, part), ignored);
    Log::Warning("The save file {} is damaged ({}), and could not be repaired: {}", file.string(), damage,
                 error.what());
    throw;
  }
  SyncFolder(file);
  Log::Warning("The save file {} was damaged ({}). It was rewritten with its {} records and kept as {}", file.string(),
               damage, records.size(), damaged.string());
  return damaged;
}

Opened Open(const fs::path& file) {
  std::error_code failure;
  const bool existed = fs::exists(fs::symlink_status(file, failure));
  // A link to nothing, as a folder moved or synced elsewhere leaves, holds no farm, as a missing file does.
  const std::string_view was = !existed                                ? kWasMissing
                               : fs::exists(fs::status(file, failure)) ? ""
                                                                       : "a link to nothing";
  const std::optional<fs::path> unplayed = LookAtSideFiles(file, was);
  if (!was.empty() && TakeWholeDraft(file, was)) return OpenTakenDraft(file);
  if (!existed) CreateNew(file);
  SqliteDatabase database(file);
  Found found;
  std::string damage;
  std::exception_ptr refusal;  // where SQLite takes the file for another program's, as a playback can leave it
  try {
    damage = DamageOf(database, file, found);
  } catch (const Error& error) {
    damage = error.what();
    refusal = std::current_exception();
  }
  // Read as it was before SQLite played what lay beside it.
  const bool asBefore = !damage.empty() && unplayed && ReadAsBeforePlayback(file, *unplayed, database, damage, found);
  if (refusal && !asBefore) std::rethrow_exception(refusal);
  if (!damage.empty() && !asBefore) ReadPastHeader(file, database, damage, found);
  // The file and its folder take writes, else the database would not have opened. What makes SQLite take none now is
  // the header that it has read, and every save would fail.
  if (damage.empty() && database.ReadOnly()) damage = "its header lets SQLite only read it";
  if (damage.empty()) {
    if (found.empty && existed && TakeWholeDraft(file, "empty")) return OpenTakenDraft(file);
    CreateTable(database);
    ClearDrafts(file);  // whatever the file's state: no later step would clear one beside a sound file
    if (found.empty && existed) Log::Warning("The save file {} holds nothing: a new farm begins", file.string());
    return {std::move(database), {}, {}, found.empty && existed};
  }
  std::vector<Row> records;
  try {
    records = ReadDamaged(database, damage, found.pagesDamaged);
  } catch (const SavedRecordError&) {
    throw;
  } catch (const std::exception& error) {
    if (damage == error.what()) throw;  // SQLite could not even check it
    throw Error("The save file {} is damaged ({}), and its records cannot be read: {}", file.string(), damage,
                error.what());
  }
  ClearDrafts(file);
  Log::Warning("The save file {} is damaged ({}). Its {} records were read, and it will be rewritten with them",
               file.string(), damage, records.size());
  return {std::move(database), std::move(damage), std::move(records)};
}

}  // namespace kivo::SaveFile
