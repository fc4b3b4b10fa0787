#include "frame/save/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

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

// SQLite's unix files take paths of at most 512 bytes, its journal's name included.
constexpr size_t kLongestPath = 480;

// Opens files as the system's own one does, but takes a name under /proc/self/fd as it is: SQLite would otherwise
// follow the link to the folder's long path, which it cannot open.
sqlite3_vfs* ThroughFolderVfs() {
  static sqlite3_vfs* const vfs = [] {
    static sqlite3_vfs through = *sqlite3_vfs_find(nullptr);
    through.zName = "kivo-through-folder";
    through.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
      const size_t length = std::strlen(name);
      if (length >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
      std::memcpy(out, name, length + 1);
      return SQLITE_OK;
    };
    if (sqlite3_vfs_register(&through, 0) != SQLITE_OK) throw Error("SQLite cannot take another way to open files");
    return &through;
  }();
  return vfs;
}

// For a failed read or write the system's words say why ("No space left on device"), where SQLite's say only that it
// failed. After a failed open its errno is that of a retry or a later check, so there SQLite's words stay.
std::string ReasonOf(sqlite3* connection) {
  const int code = sqlite3_extended_errcode(connection);
  if (code == SQLITE_READONLY_DIRECTORY) return "its folder takes no new file";  // not "a readonly database"
  const int system = sqlite3_system_errno(connection);
  if ((code & 0xff) == SQLITE_IOERR && system != 0) return std::strerror(system);
  return sqlite3_errmsg(connection);
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path path)
    : path_(std::move(path)), connection_(nullptr, sqlite3_close) {
  // SQLite would wait for ever on a named pipe in their place.
  for (const char* suffix : {"", "-journal", "-wal"}) RequireRegularOrMissing(path_.string() + suffix);
  std::string opening = path_.string();
  const char* vfs = nullptr;
  if (opening.size() > kLongestPath) {
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    folder_ = FileDescriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) {
      throw SqliteError(fmt::format("The save file {} cannot be opened: its folder cannot be opened: {}",
                                    path_.string(), std::strerror(errno)),
                        SQLITE_CANTOPEN);
    }
    opening = fmt::format("/proc/self/fd/{}/{}", folder_.Get(), path_.filename().string());
    if (opening.size() > kLongestPath) {
      throw SqliteError(fmt::format("The save file {} cannot be opened: its name is too long", path_.string()),
                        SQLITE_CANTOPEN);
    }
    // Else SQLite would say no more than that it cannot open the file.
    if (access(fmt::format("/proc/self/fd/{}", folder_.Get()).c_str(), F_OK) != 0) {
      throw SqliteError(fmt::format("The save file {} cannot be opened: its path is too long for SQLite (over {} "
                                    "bytes), and the system has no /proc through which to reach it by its folder. "
                                    "Name a data folder of a shorter path.",
                                    path_.string(), kLongestPath),
                        SQLITE_CANTOPEN);
    }
    vfs = ThroughFolderVfs()->zName;
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(opening.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  connection_.reset(opened);
  if (result != SQLITE_OK) Fail();
  // SQLite falls back to reading quietly, and the player would learn too late that nothing was being saved.
  if (sqlite3_db_readonly(opened, "main") == 1) {
    throw SqliteError(fmt::format("The save file {} cannot be written to", path_.string()), SQLITE_READONLY);
  }
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

SqliteDatabase::SqliteDatabase() : connection_(nullptr, sqlite3_close) {}

SqliteDatabase SqliteDatabase::InMemory(std::filesystem::path path, std::shared_ptr<const std::string> bytes) {
  SqliteDatabase database;
  database.path_ = std::move(path);
  database.image_ = std::move(bytes);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
  database.connection_.reset(opened);
  if (result != SQLITE_OK) database.Fail();
  // Read only, so SQLite neither writes to the bytes nor frees them.
  auto* image = reinterpret_cast<unsigned char*>(const_cast<char*>(database.image_->data()));
  const auto size = static_cast<sqlite3_int64>(database.image_->size());
  if (sqlite3_deserialize(opened, "main", image, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
    database.Fail();
  }
  return database;
}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
  connection_ = std::move(other.connection_);  // closed before the folder that it may have been opened through
  folder_ = std::move(other.folder_);
  image_ = std::move(other.image_);
  path_ = std::move(other.path_);
  return *this;
}

SqliteDatabase::~SqliteDatabase() = default;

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

bool SqliteDatabase::ReadOnly() const { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

void SqliteDatabase::Fail() const {
  const int code = sqlite3_extended_errcode(connection_.get());
  std::string reason = ReasonOf(connection_.get());
  const std::string message = fmt::format("The save file {}: {}", path_.string(), reason);
  throw SqliteError(message, code & 0xff, code, std::move(reason));
}

}  // namespace kivo
