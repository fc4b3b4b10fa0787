// Opens the save file and makes sure that it can take the next save.
//
// SQLite reads a file by its table even when a page that only the key's index uses is damaged, and a table made by
// hand may lack a column, so the start would succeed and every save fail; a header whose write version SQLite does
// not know lets it read the file but take no write. The records of such a file are read
// (ReadRecords, in more than one way when a page is damaged), and the store rewrites it whole before it first writes
// (Replace), in a new file that then takes the old one's name; the damaged one stays beside it, named for when it was
// found. So a start that ends refused has changed nothing. A file whose records cannot all be read is left as it is,
// and opening it throws. So does an SQLite file of another program's, which holds tables but not the game's. One bit
// of the header can also make SQLite read nothing, or read the pages wrongly, though every record is whole: such a
// file is read through a copy in memory with the header that the game writes, when that copy reads whole.
//
// A missing file is made whole, with its table, under another name that it then takes: a start that is cut short
// never leaves an empty file, and an empty one that is found is told of as a farm that was lost. Where a draft left
// beside a missing or empty file, or a link to nothing, holds a farm whole, a record at least, that draft takes its
// name instead. A journal or write-ahead log left beside such a file is kept aside under a name of its own, never
// played into it, and so is one that is a link, and a log beside a file that is written without one. Before one is
// played into a file that holds a farm, both are copied beside it; where the file then reads damaged, it is read as
// it was before.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  std::string damage;                        // empty when the file can take the next save
  std::vector<SqliteDatabase::Row> records;  // key, data and date of each, read by a scan, when it is damaged
  bool wasEmpty = false;                     // the file was there, but held nothing, not even a table
  bool tookDraft = false;                    // it was gone or empty, and a draft that held the farm took its place
};

Opened Open(const std::filesystem::path& file);

// For a damaged file: writes `records` (key, data and date) into a new file that takes the place of `file`, and keeps
// `file` beside it. Returns where it was kept. When it throws, `file` is as it was.
std::filesystem::path Replace(const std::filesystem::path& file, std::string_view damage,
                              const std::vector<SqliteDatabase::Row>& records);

// Copies the file, byte for byte, to a name beside it that no other file has, of the form
// gameDB.<kind>-<UTC time>. The copy is whole under that name or not there at all: where the system cannot make it
// unnamed, it is written as gameDB.copy first, a draft that the next copy clears. Returns the name, or that of a
// copy of this kind that holds the same bytes already.
std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view kind);

// The copies of this kind that lie beside the file, in no order.
std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& file, std::string_view kind);

// Removes the drafts that a start, a repair or a copy cut short may have left beside the file. One that cannot be
// removed is only logged: it is written over when its draft is next written. A start that is refused leaves them, as
// it leaves everything.
void ClearDrafts(const std::filesystem::path& file);

// The copy that a repair keeps, and the one that is kept before a record read otherwise than it was saved is
// written over.
inline constexpr std::string_view kDamaged = "damaged";
inline constexpr std::string_view kOriginal = "original";
// The file as it was before SQLite played a journal or write-ahead log into it, and those as they were.
inline constexpr std::string_view kUnplayed = "unplayed";
inline constexpr std::string_view kPlayedJournal = "played-journal";
inline constexpr std::string_view kPlayedWal = "played-wal";

}  // namespace SaveFile
}  // namespace kivo
