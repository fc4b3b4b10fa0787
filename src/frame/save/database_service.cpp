#include "frame/save/database_service.h"

#include "frame/util/dbg.h"

namespace kivo {
namespace {

std::string LocalTimeText() {
  const CivilTime t = DateTime::Now().Civil();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

DatabaseService::DatabaseService(const std::filesystem::path& folder) : connection_(folder / kFileName) {
  CreateTable();
  for (SqliteDatabase::Row& row : connection_.Execute(R"(select "Key", "Data", "Date" from "DatabaseItem")")) {
    if (Dbg::IsLoggable()) Dbg::Log(fmt::format("registered =>{} {}", row[0], row[1]));
    dbDict_.Set(std::move(row[0]), {std::move(row[1]), std::move(row[2])});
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
    CreateTable();
  });
  dbDict_.clear();
}

void DatabaseService::CreateTable() {
  connection_.Execute(
      R"(create table if not exists "DatabaseItem" ("Key" varchar primary key not null, "Data" varchar, "Date" datetime))");
}

void DatabaseService::Flush() {
  connection_.Transaction([this] {
    for (const auto& [key, item] : dbDict_) {
      if (Dbg::IsLoggable()) Dbg::Log(fmt::format("Insert Db Item => {}: {}", key, item.data), "FFFFFF");
      connection_.Execute(R"(insert or replace into "DatabaseItem" ("Key", "Data", "Date") values (?, ?, ?))",
                          {key, item.data, item.date});
    }
  });
}

}  // namespace kivo
