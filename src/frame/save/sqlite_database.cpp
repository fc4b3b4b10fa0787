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

SqliteDatabase::Statement::Statement(const SqliteDatabase& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement, sqlite3_finalize) {}

std::vector<SqliteDatabase::Row> SqliteDatabase::Statement::Run(std::initializer_list<std::string_view> parameters) {
  sqlite3_stmt* statement = statement_.get();
  // Also when a step fails, so that it holds no lock and keeps no pointer to the texts of this run. A text of only
  // blanks or comments compiles to no statement, whose steps fail.
  const ScopeExit reset([statement] {
    sqlite3_reset(statement);
    if (statement) sqlite3_clear_bindings(statement);
  });
  for (int index = 0; const std::string_view text : parameters) {
    if (sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
      database_->Fail();
  }

  std::vector<Row> rows;
  for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
    if (result != SQLITE_ROW) database_->Fail();
    rows.push_back(ReadRow(statement));
  }
  return rows;
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int result = sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
  Statement prepared(*this, statement);
  if (result != SQLITE_OK) Fail();
  return prepared;
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Execute(const char* sql,
                                                         std::initializer_list<std::string_view> parameters) {
  return Prepare(sql).Run(parameters);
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
