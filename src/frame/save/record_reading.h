// Reads the records of a save file that cannot take the next save as it is, for the repair that writes them into a
// new one.
//
// A scan of a damaged table does not always fail: it can read one page twice and pass over another, give a blank row,
// or a record under a key that a flipped bit changed. So where SQLite finds pages damaged, the records are read in
// two ways that share no page: the table, by a scan and, for what the scan lacks, by a look-up of each row from the
// table's root; and the key's index, which holds each key with its row. They must agree, row for row. Where one of
// them reads a name that the game never writes and the other reads one that it does, the latter is the name. Only
// where SQLite's check finds the table's own pages whole are the scan's rows good as they are, whatever their names:
// without an index that can be read, nothing else confirms them.
//
// The game writes its keys and data as text, so a row whose key or data SQLite reads as anything else is damaged. A
// row whose date cannot be read is read without it, when its data is whole.
#pragma once

#include <string_view>
#include <vector>

#include "frame/save/sqlite_database.h"

namespace kivo::SaveFile {

// Key, data and date of each record, in the table's order; `date` is what is selected for the date, and
// `pagesDamaged` whether SQLite finds the file's pages damaged, rather than only its table's form wrong. Throws
// SavedRecordError, saying which records cannot be read, when the file may hold more than the reads agree on.
std::vector<SqliteDatabase::Row> ReadRecords(SqliteDatabase& database, std::string_view date, std::string_view damage,
                                             bool pagesDamaged);

}  // namespace kivo::SaveFile
