#include "frame/save/sqlite_database.h"

#include <sqlite3.h>

#include "core/error.h"
#include "core/files.h"
#include "core/scope_exit.h"

namespace kivo {
namespace {

// How long to wait for another program, such as a backup, that is reading the file.
constexpr int kBusyMilliseconds = 500;

SqliteDatabase::Row ReadRow(sqlite3_stmt* statement) {
  SqliteDatabase::Row row(sqlite3_column_count(statement));
  for (int column = 0; std::string & cell : row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text) cell.assign(text, sqlite3_column_bytes(statement, column));
    ++column;
  }
  return row;
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path path)
    : path_(std::move(path)), connection_(nullptr, sqlite3_close) {
  // SQLite would wait for ever on a named pipe in their place.
  for (const char* suffix : {"", "-journal", "-wal"}) RequireRegularOrMissing(path_.string() + suffix);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(opened);
  if (result != SQLITE_OK) Fail();
  // SQLite falls back to reading quietly, and the player would learn too late that nothing was being saved.
  if (sqlite3_db_readonly(opened, "main") == 1) {
    throw SqliteError(fmt::format("The save file {} cannot be written to", path_.string()), SQLITE_READONLY);
  }
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Execute(const char* sql,
                                                         std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* statement = nullptr;
  const ScopeExit finalize([&] { sqlite3_finalize(statement); });
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  for (int index = 0; const std::string_view text : parameters) {
    if (sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
      Fail();
  }

  std::vector<Row> rows;
  for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
    if (result != SQLITE_ROW) Fail();
    rows.push_back(ReadRow(statement));
  }
  return rows;
}

void SqliteDatabase::Transaction(const std::function<void()>& changes) {
  Execute("begin immediate");
  const ScopeExit rollBackIfOpen([this] {
    if (!sqlite3_get_autocommit(connection_.get()))
      sqlite3_exec(connection_.get(), "rollback", nullptr, nullptr, nullptr);
  });
  changes();
  Execute("commit");
}

void SqliteDatabase::Fail() const {
  throw SqliteError(fmt::format("The save file {}: {}", path_.string(), sqlite3_errmsg(connection_.get())),
                    sqlite3_errcode(connection_.get()) & 0xff);
}

}  // namespace kivo
