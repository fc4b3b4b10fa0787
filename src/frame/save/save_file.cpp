#include "frame/save/save_file.h"

#include <sqlite3.h>

#include <array>

#include "core/date_time.h"
#include "core/log.h"
#include "core/string_utils.h"

namespace kivo::SaveFile {
namespace {

namespace fs = std::filesystem;
using Row = SqliteDatabase::Row;

constexpr std::array<std::string_view, 3> kColumns = {"Key", "Data", "Date"};

// What `pragma table_info` says of one column.
const Row* FindColumn(const std::vector<Row>& columns, std::string_view name) {
  const auto found =
      std::ranges::find_if(columns, [&](const Row& column) { return EqualsIgnoreCase(column[1], name); });
  return found == columns.end() ? nullptr : &*found;
}

// Empty when the file can take the next save. A table with more columns than these is fine.
std::string FindDamage(SqliteDatabase& database) {
  const std::vector<Row> check = database.Execute("pragma quick_check");
  if (check.size() != 1 || check[0][0] != "ok") return "SQLite finds it damaged: " + check.at(0).at(0);
  const std::vector<Row> columns = database.Execute(R"(pragma table_info("DatabaseItem"))");
  if (columns.empty()) return {};  // a new file
  for (const std::string_view name : kColumns) {
    if (!FindColumn(columns, name)) return fmt::format("its table lacks the column \"{}\"", name);
  }
  // A replacing insert needs the key to be unique.
  if (FindColumn(columns, "Key")->at(5) == "0") return R"(the column "Key" of its table is not its key)";
  return {};
}

std::string DamageOf(SqliteDatabase& database) {
  try {
    return FindDamage(database);
  } catch (const SqliteError& error) {
    return error.what();
  }
}

// By a scan of the table, since an index may be what is damaged. A missing "Date" reads as empty.
std::vector<Row> ReadRecords(SqliteDatabase& database) {
  const std::vector<Row> columns = database.Execute(R"(pragma table_info("DatabaseItem"))");
  if (!FindColumn(columns, "Key") || !FindColumn(columns, "Data")) throw Error("its table has no keys or no data");
  const char* date = FindColumn(columns, "Date") ? R"("Date")" : "null";
  return database.Execute(
      fmt::format(R"(select "Key", "Data", {} from "DatabaseItem" not indexed order by rowid)", date).c_str());
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) { return file.string() + std::string(suffix); }

// In one transaction, so a crash leaves no half of it under the file's name.
void WriteSoundCopy(const fs::path& copy, const std::vector<Row>& records) {
  for (const char* leftover : {"", "-journal"}) fs::remove(WithSuffix(copy, leftover));
  SqliteDatabase database(copy);
  database.Transaction([&] {
    CreateTable(database);
    SqliteDatabase::Statement insert = PrepareInsert(database);
    for (const Row& record : records) insert.Run({record[0], record[1], record[2]});
  });
}

fs::path DamagedName(const fs::path& file) {
  const CivilTime now = DateTime::UtcNow().Civil();
  return WithSuffix(file, fmt::format(".damaged-{:04}{:02}{:02}T{:02}{:02}{:02}Z", now.year, now.month, now.day,
                                      now.hour, now.minute, now.second));
}

// A link keeps the file under its own name until the sound copy takes its place.
void KeepBeside(const fs::path& file, const fs::path& kept) {
  std::error_code noLinks;
  fs::create_hard_link(file, kept, noLinks);
  if (noLinks) fs::copy_file(file, kept);
}

}  // namespace

void CreateTable(SqliteDatabase& database) {
  database.Execute(
      R"(create table if not exists "DatabaseItem" ("Key" varchar primary key not null, "Data" varchar, "Date" datetime))");
}

SqliteDatabase::Statement PrepareInsert(SqliteDatabase& database) {
  return database.Prepare(R"(insert or replace into "DatabaseItem" ("Key", "Data", "Date") values (?, ?, ?))");
}

Opened Open(const fs::path& file) {
  std::string damage;
  std::vector<Row> records;
  {
    SqliteDatabase database(file);
    damage = DamageOf(database);
    if (damage.empty()) {
      CreateTable(database);
      return {std::move(database), std::nullopt};
    }
    try {
      records = ReadRecords(database);
    } catch (const std::exception& error) {
      if (damage == error.what()) throw;  // SQLite could not even check it
      throw Error("The save file {} is damaged ({}), and its records cannot be read: {}", file.string(), damage,
                  error.what());
    }
  }
  const fs::path copy = WithSuffix(file, ".repaired");
  const fs::path damaged = DamagedName(file);
  WriteSoundCopy(copy, records);
  KeepBeside(file, damaged);
  fs::rename(copy, file);
  Log::Warning("The save file {} was damaged ({}). It was rewritten with its {} records and kept as {}", file.string(),
               damage, records.size(), damaged.string());
  return {SqliteDatabase(file), damaged};
}

}  // namespace kivo::SaveFile
