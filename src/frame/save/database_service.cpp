#include "frame/save/database_service.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/singleton.h"
#include "frame/save/save_file.h"
#include "frame/save/save_health.h"
#include "frame/util/dbg.h"

namespace kivo {
namespace {

std::string LocalTimeText() {
  const CivilTime t = DateTime::Now().Civil();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

SaveFile::Opened OpenAndTell(const std::filesystem::path& file) {
  SaveHealth& health = Singleton<SaveHealth>();
  health.SetFile(file);
  health.SetKept({}, false);
  SaveFile::Opened opened = SaveFile::Open(file);
  if (!opened.damage.empty()) health.SetRepaired();  // before the first save, which repairs it
  if (opened.tookDraft) health.SetRepaired();
  if (opened.wasEmpty) health.Tell(SaveHealth::Telling::kEmpty);
  return opened;
}

// A header changed under the game may also leave SQLite only reading the file, which the connection opened to write:
// its folder and the file itself refuse no write then, and every save would fail.
bool IsDamage(const SqliteError& failure, const SqliteDatabase& connection) {
  return failure.Code() == SQLITE_CORRUPT || failure.Code() == SQLITE_NOTADB ||
         (failure.ExtendedCode() == SQLITE_READONLY && connection.ReadOnly());
}

}  // namespace

// In the player's words, for the notice that stays until a save succeeds.
std::string SaveHealth::WhyNotWritten(const std::exception& failure) const {
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) return "its folder is gone";
  const auto* sqlite = dynamic_cast<const SqliteError*>(&failure);
  if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) {  // such as keeping a copy
    switch (system->code().value()) {
      case ENOSPC:
      case EDQUOT: return "the disk is full";
      case EROFS:
      case EACCES:
      case EPERM:
        return access(folder.c_str(), W_OK) != 0 ? "its folder is read-only"
                                                 : fmt::format("the file {} can't be written", file_.string());
      case EIO: return "the disk reports an error";
      default: return "the save file cannot be written";
    }
  }
  const int code = sqlite ? sqlite->Code() : SQLITE_ERROR;
  switch (code) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
      // The folder may well take files, and the save file itself be what refuses: made unchangeable, or replaced
      // by another file while the game ran.
      if (access(folder.c_str(), W_OK) != 0) return "its folder is read-only";
      if (sqlite->ExtendedCode() == SQLITE_READONLY_DBMOVED) {
        return fmt::format("the file {} was replaced while the game ran", file_.string());
      }
      if (code != SQLITE_IOERR || (access(file_.c_str(), F_OK) == 0 && access(file_.c_str(), W_OK) != 0)) {
        return fmt::format("the file {} can't be written", file_.string());
      }
      return "the disk reports an error";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "the save file is damaged";
    default: return "the save file cannot be written";
  }
}

std::string SaveHealth::DescribeFile() const {
  if (file_.empty()) return {};
  if (kept_.empty()) return fmt::format("The save file is {}.", file_.string());
  if (keptDamaged_) {
    return fmt::format("The save file is {}, rewritten from the damaged one, which is kept as {}.", file_.string(),
                       kept_.string());
  }
  return fmt::format("The save file is {}; a copy of it as it was at this start is kept as {}.", file_.string(),
                     kept_.string());
}

DatabaseService::DatabaseService(const std::filesystem::path& folder)
    : DatabaseService(folder / kFileName, OpenAndTell(folder / kFileName)) {}

DatabaseService::DatabaseService(std::filesystem::path file, SaveFile::Opened opened)
    : file_(std::move(file)), connection_(std::move(opened.database)), damage_(std::move(opened.damage)) {
  // The repair keeps the damaged file as it was.
  originalKept_ = toldOfRepair_ = !damage_.empty();
  std::vector<SqliteDatabase::Row> rows =
      damage_.empty() ? connection_.Execute(R"(select "Key", "Data", "Date" from "DatabaseItem")")
                      : std::move(opened.records);
  for (SqliteDatabase::Row& row : rows) {
    if (Dbg::IsLoggable()) Dbg::Log(fmt::format("registered =>{} {}", row[0], row[1]));
    dbDict_.Set(std::move(row[0]), {std::move(row[1]), std::move(row[2]), true});
  }
  // At once, while the file holds every record as it was saved. Should it fail, the next write tries again first, and
  // the names noted meanwhile do not: a load may note a great many, and each try reads the whole file.
  Singleton<SaveHealth>().AlteredNoted.Connect(*this, [this] {
    if (originalKept_ || std::exchange(copyNeeded_, true)) return;
    try {
      KeepOriginalIfAltered();
    } catch (const std::exception& failure) {
      Log::Warning("The save file could not be kept as it was, and will not be written until it is: {}",
                   failure.what());
    }
  });
}

void DatabaseService::OnInit() {
  AbstractService::OnInit();
  Dbg::Log("Initialization of Persistence Service");
}

std::optional<std::string> DatabaseService::GetText(const std::string& key) const {
  const DatabaseItem* item = dbDict_.Find(key);
  return item ? std::optional(item->data) : std::nullopt;
}

void DatabaseService::SetText(const std::string& key, std::string text, bool flush) {
  dbDict_.Set(key, {std::move(text), LocalTimeText()});
  if (flush) Flush();
}

// Written at once, as a flush of the removals alone: the rows set since the last flush wait for theirs. Where it fails,
// the record stays removed in memory, and the next flush that succeeds removes it from the file.
void DatabaseService::Remove(const std::string& key) {
  if (!dbDict_.Erase(key)) return;
  removed_.insert(key);
  Flush(false);
}

void DatabaseService::RemoveAll() {
  if (damage_.empty()) {
    connection_.Transaction([this] {
      connection_.Execute(R"(drop table if exists "DatabaseItem")");
      SaveFile::CreateTable(connection_);
    });
    dbDict_.clear();
    removed_.clear();
  } else {
    auto kept = std::move(dbDict_);
    dbDict_.clear();
    try {
      RepairIfDamaged();
    } catch (...) {
      dbDict_ = std::move(kept);
      throw;
    }
  }
  // The copies that the game kept of the farm go with it.
  for (const std::string_view kind :
       {SaveFile::kDamaged, SaveFile::kOriginal, SaveFile::kUnplayed, SaveFile::kPlayedJournal, SaveFile::kPlayedWal}) {
    for (const std::filesystem::path& copy : SaveFile::KeptCopies(file_, kind)) {
      if (std::error_code left; !std::filesystem::remove(copy, left) && left) {
        Log::Warning("The copy {} of the farm could not be erased: {}", copy.string(), left.message());
      }
    }
  }
  SaveFile::ClearDrafts(file_);  // a draft cut short holds part of the farm, too
}

// A removal that succeeds after a save that failed leaves the player told: the farm is not saved until the save's rows
// are written.
void DatabaseService::Flush(bool rows) {
  try {
    WriteOrRepair(rows);
  } catch (const std::exception& failure) {
    reopen_ = true;
    rowsUnsaved_ = rowsUnsaved_ || rows;
    Singleton<SaveHealth>().SetFailure(Singleton<SaveHealth>().WhyNotWritten(failure));
    throw;
  }
  rowsUnsaved_ = rowsUnsaved_ && !rows;
  if (!rowsUnsaved_) Singleton<SaveHealth>().SetFailure({});
}

void DatabaseService::WriteOrRepair(bool rows) {
  // Into a new file, also after a failed try: the damaged one is neither opened nor written again.
  if (!damage_.empty()) return RepairIfDamaged();
  try {
    if (reopen_) {
      connection_ = SqliteDatabase(file_);
      SaveFile::CreateTable(connection_);
      reopen_ = false;
      // It may be another file, such as a new one in a folder made anew: every row is written into it.
      for (auto& [key, item] : dbDict_) item.saved = false;
    }
    KeepOriginalIfAltered();
    Write(rows);
  } catch (const SqliteError& failure) {
    if (!IsDamage(failure, connection_)) throw;
    try {
      Repair(failure.what());
    } catch (const std::exception& repair) {
      Log::Warning("{}", repair.what());
      throw failure;
    }
  }
}

void DatabaseService::RepairIfDamaged() {
  if (!damage_.empty()) Repair(damage_);
}

// Every record is in memory, so the new file holds all that a save that succeeded would have written. Once it has
// taken the file's name, the damage is mended, whatever the start found: should the new file then not open, the next
// flush opens it again and writes into it, and keeps no second copy.
void DatabaseService::Repair(std::string damage) {
  std::vector<SqliteDatabase::Row> records;
  records.reserve(dbDict_.size());
  for (const auto& [key, item] : dbDict_) records.push_back({key, item.data, item.date});
  const std::filesystem::path kept = SaveFile::Replace(file_, damage, records);
  damage_.clear();
  removed_.clear();
  for (auto& [key, item] : dbDict_) item.saved = true;
  copyNeeded_ = false;
  originalKept_ = true;
  Singleton<SaveHealth>().SetKept(kept, true);
  if (!std::exchange(toldOfRepair_, true)) Singleton<SaveHealth>().SetRepaired();
  reopen_ = true;
  connection_ = SqliteDatabase(file_);
  reopen_ = false;
}

void DatabaseService::KeepOriginalIfAltered() {
  if (!copyNeeded_ || originalKept_) return;
  const std::filesystem::path kept = SaveFile::KeepCopy(file_, SaveFile::kOriginal);
  Log::Warning("The save file {} was kept as it was, as {}, since a record of it was read otherwise", file_.string(),
               kept.string());
  copyNeeded_ = false;
  originalKept_ = true;
  Singleton<SaveHealth>().SetKept(kept, false);
  Singleton<SaveHealth>().Tell(SaveHealth::Telling::kKept);
}

// The removals first, so that a record set again after its removal is written.
void DatabaseService::Write(bool rows) {
  connection_.Transaction([&] {
    for (const std::string& key : removed_) connection_.Execute(R"(delete from "DatabaseItem" where "Key" = ?)", {key});
    if (!rows) return;
    SqliteDatabase::Statement insert = SaveFile::PrepareInsert(connection_);
    for (const auto& [key, item] : dbDict_) {
      if (item.saved) continue;
      if (Dbg::IsLoggable()) Dbg::Log(fmt::format("Insert Db Item => {}: {}", key, item.data), "FFFFFF");
      insert.Run({key, item.data, item.date});
    }
  });
  removed_.clear();
  if (!rows) return;
  for (auto& [key, item] : dbDict_) item.saved = true;
}

}  // namespace kivo
