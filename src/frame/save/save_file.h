// Opens the save file and makes sure that it can take the next save.
//
// SQLite reads a file by its table even when a page that only the key's index uses is damaged, and a table made by
// hand may lack a column, so the start would succeed and every save fail. Such a file is rewritten whole from the
// records that can still be read, in a new file that then takes the old one's name; the damaged one stays beside it,
// named for when it was found. A file whose records cannot be read is left as it is, and opening it throws.
#pragma once

#include <filesystem>
#include <optional>

#include "frame/save/sqlite_database.h"

namespace kivo {

namespace SaveFile {

inline constexpr const char* kTable = "DatabaseItem";

// Creates the table when it is missing.
void CreateTable(SqliteDatabase& database);

// The insert of one row, run with its key, data and date, that replaces the row of the same key.
SqliteDatabase::Statement PrepareInsert(SqliteDatabase& database);

struct Opened {
  SqliteDatabase database;
  std::optional<std::filesystem::path> damaged;  // where the damaged file was kept, when it was repaired
};

Opened Open(const std::filesystem::path& file);

}  // namespace SaveFile
}  // namespace kivo
