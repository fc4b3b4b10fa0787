#include "frame/save/database_service.h"

#include <sqlite3.h>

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

SqliteDatabase OpenAndRepair(const std::filesystem::path& file) {
  SaveFile::Opened opened = SaveFile::Open(file);
  if (opened.damaged) Singleton<SaveHealth>().SetRepaired();
  return std::move(opened.database);
}

// In the player's words, for the notice that stays until a save succeeds.
std::string WhyNotSaved(const std::exception& failure, const std::filesystem::path& folder) {
  if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) return "its folder is gone";
  const auto* sqlite = dynamic_cast<const SqliteError*>(&failure);
  switch (sqlite ? sqlite->Code() : SQLITE_ERROR) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH: return "its folder is read-only";
    case SQLITE_IOERR: return "the disk reports an error";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "the save file is damaged";
    default: return "the save file cannot be written";
  }
}

}  // namespace

DatabaseService::DatabaseService(const std::filesystem::path& folder)
    : file_(folder / kFileName), connection_(OpenAndRepair(file_)) {
  for (SqliteDatabase::Row& row : connection_.Execute(R"(select "Key", "Data", "Date" from "DatabaseItem")")) {
    if (Dbg::IsLoggable()) Dbg::Log(fmt::format("registered =>{} {}", row[0], row[1]));
    dbDict_.Set(std::move(row[0]), {std::move(row[1]), std::move(row[2]), true});
  }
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

void DatabaseService::Remove(const std::string& key) {
  if (!dbDict_.Contains(key)) return;
  connection_.Execute(R"(delete from "DatabaseItem" where "Key" = ?)", {key});
  dbDict_.Erase(key);
}

void DatabaseService::RemoveAll() {
  connection_.Transaction([this] {
    connection_.Execute(R"(drop table if exists "DatabaseItem")");
    SaveFile::CreateTable(connection_);
  });
  dbDict_.clear();
}

void DatabaseService::Flush() {
  try {
    const bool reopened = reopen_;
    if (reopen_) {
      connection_ = SqliteDatabase(file_);
      SaveFile::CreateTable(connection_);
      reopen_ = false;
    }
    Write(reopened);
  } catch (const std::exception& failure) {
    reopen_ = true;
    Singleton<SaveHealth>().SetFailure(WhyNotSaved(failure, file_.parent_path()));
    throw;
  }
  Singleton<SaveHealth>().SetFailure({});
}

void DatabaseService::Write(bool everyRow) {
  connection_.Transaction([&] {
    SqliteDatabase::Statement insert = SaveFile::PrepareInsert(connection_);
    for (const auto& [key, item] : dbDict_) {
      if (item.saved && !everyRow) continue;
      if (Dbg::IsLoggable()) Dbg::Log(fmt::format("Insert Db Item => {}: {}", key, item.data), "FFFFFF");
      insert.Run({key, item.data, item.date});
    }
  });
  for (auto& [key, item] : dbDict_) item.saved = true;
}

}  // namespace kivo
