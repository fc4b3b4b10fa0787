#include "frame/save/record_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/file_descriptor.h"
#include "core/json.h"
#include "core/log.h"
#include "core/string_utils.h"
#include "frame/save/persistence.h"
#include "frame/save/save_keys.h"

namespace kivo::SaveFile {
namespace {

using Row = SqliteDatabase::Row;

// How many records a refusal names, and how many lines of SQLite's check are read before the rest is taken for faults
// of the table too.
constexpr size_t kRecordsNamed = 3;
constexpr size_t kMostFindings = 100'000;

struct TableRow {
  int64_t rowid = 0;
  Row record;         // key, data and date
  bool whole = true;  // its key and data read as the game writes them
  bool taken = false;

  const std::string& Key() const { return record[0]; }
};

struct IndexEntry {
  std::string key;
  int64_t rowid = 0;
};

// A name that the file gives, as SQL takes it.
std::string Quoted(std::string_view name) { return '"' + ReplaceAll(name, "\"", "\"\"") + '"'; }

int64_t RowidOf(const std::string& text) { return ParseInteger(text).value_or(0); }

// "'a'", "'a' and 'b'", "'a', 'b', 'c' and 197 more": a refusal that names every record of a large save would not
// fit its popup.
std::string AFew(const std::vector<std::string>& items) {
  if (items.size() == 1) return items[0];
  const size_t named = std::min(items.size() - 1, kRecordsNamed);
  const std::string rest = named == items.size() - 1 ? items.back() : fmt::format("{} more", items.size() - named);
  return Join({items.begin(), items.begin() + static_cast<ptrdiff_t>(named)}, ", ") + " and " + rest;
}

// The game writes its keys and data as text; a data that is absent reads as empty, as the store reads it.
bool AsWritten(std::string_view keyType, std::string_view dataType) {
  return keyType == "text" && (dataType == "text" || dataType == "null");
}

// Whether a data that was read without its row's date is whole. A header whose data's size changed also fails the
// read of the date, and cuts the data short or runs it into the date; the game's records are JSON objects, lists or
// null, which neither leaves whole.
bool WholeWithoutDate(const std::string& data) {
  try {
    const Json json = Json::Parse(data);
    return json.IsObject() || json.IsArray() || json.IsNull();
  } catch (const std::exception&) {
    return false;
  }
}

// What a read of a row selects: its key, data and date, the types of the first two, and the type of the table's last
// column, whose read has SQLite check the record's header against the record's size; `apart` reads an empty date,
// and not the last column.
struct Selected {
  std::string whole;
  std::string apart;
};

Selected SelectedColumns(SqliteDatabase& database, std::string_view date) {
  const std::vector<Row> columns = database.Execute(R"(select name from pragma_table_info('DatabaseItem'))");
  const auto selected = [](std::string_view date) {
    return fmt::format(R"("Key", "Data", {}, typeof("Key"), typeof("Data"))", date);
  };
  return {fmt::format("{}, typeof({})", selected(date), Quoted(columns.at(columns.size() - 1).at(0))), selected("''")};
}

// A row as a read of `Selected` gives it.
TableRow RowOf(int64_t rowid, Row&& read) {
  const bool written = AsWritten(read[3], read[4]);
  read.resize(3);
  return {rowid, std::move(read), written};
}

// A row whose date cannot be read: its date is empty, as for a table without that column.
TableRow RowWithoutDate(int64_t rowid, Row&& read) {
  TableRow row = RowOf(rowid, std::move(read));
  row.whole = row.whole && WholeWithoutDate(row.record[1]);
  if (row.whole) Log::Warning("The date of the saved record '{}' cannot be read, and is left empty", row.Key());
  return row;
}

// What SQLite's quick check says, a line each; nothing when it cannot check. The quick one, since the whole one
// fails outright where the key index cannot be read, and only its faults of pages are asked for.
std::optional<std::vector<std::string>> CheckFindings(SqliteDatabase& database) {
  try {
    std::vector<std::string> lines;
    for (const Row& found : database.Execute(fmt::format("pragma quick_check({})", kMostFindings).c_str())) {
      for (const std::string_view line : Split(found.at(0), '\n')) lines.emplace_back(line);
    }
    return lines;
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

// The pages that a finding of the check names, such as "Multiple uses for byte 4004 of page 3".
std::vector<int64_t> PagesNamed(std::string_view finding) {
  const std::string lower = ToLower(finding);
  std::vector<int64_t> pages;
  for (size_t at = lower.find("page "); at != std::string::npos; at = lower.find("page ", at)) {
    at += 5;
    const size_t digits = lower.find_first_not_of("0123456789", at);
    if (digits != at) pages.push_back(RowidOf(lower.substr(at, digits - at)));
  }
  return pages;
}

// The pages of the key's index: its root, and those that a walk of it reaches.
std::set<int64_t> PagesOf(SqliteDatabase& database, const std::string& index) {
  std::set<int64_t> pages;
  try {
    for (const Row& page : database.Execute("select rootpage from sqlite_master where name = ?", {index}))
      pages.insert(RowidOf(page[0]));
    for (const Row& page : database.Execute("select pageno from dbstat where name = ?", {index}))
      pages.insert(RowidOf(page[0]));
  } catch (const SqliteError& error) {
    Log::Warning("The pages of the save file's key index cannot all be told: {}", error.what());
  }
  return pages;
}

// Whether a page is an index's by the type in its header: a walk of a damaged index stops at the page that it cannot
// read, and loses those below it.
class PageTypes {
 public:
  explicit PageTypes(SqliteDatabase& database)
      : file_(open(database.File().c_str(), O_RDONLY | O_CLOEXEC)),
        size_(RowidOf(database.Execute("pragma page_size").at(0).at(0))) {}

  bool OfAnIndex(int64_t page) const {
    constexpr unsigned char kInterior = 2, kLeaf = 10;
    unsigned char type = 0;
    const off_t at = (page - 1) * size_ + (page == 1 ? 100 : 0);  // after the file's header
    return file_ && page > 0 && pread(file_.Get(), &type, 1, at) == 1 && (type == kInterior || type == kLeaf);
  }

 private:
  FileDescriptor file_;
  int64_t size_;
};

// Whether the check finds nothing wrong with the table's own pages, so that a scan reads every row once: each fault
// that it finds lies in pages of the key's index, or of another index.
bool TableWhole(SqliteDatabase& database, const std::optional<std::string>& index) {
  const std::optional<std::vector<std::string>> findings = CheckFindings(database);
  if (!findings || findings->size() >= kMostFindings) return false;
  const std::set<int64_t> indexPages = index ? PagesOf(database, *index) : std::set<int64_t>();
  const PageTypes types(database);
  return std::ranges::all_of(*findings, [&](const std::string& finding) {
    if (finding == "ok" || finding == "*** in database main ***") return true;
    const std::vector<int64_t> pages = PagesNamed(finding);
    return !pages.empty() &&
           std::ranges::all_of(pages, [&](int64_t page) { return indexPages.contains(page) || types.OfAnIndex(page); });
  });
}

// The index of the table's key, when it has one on that column alone.
std::optional<std::string> KeyIndexName(SqliteDatabase& database) {
  const std::vector<Row> names =
      database.Execute("select name from pragma_index_list('DatabaseItem') where origin = 'pk'");
  if (names.size() != 1) return std::nullopt;
  const std::vector<Row> columns = database.Execute("select name from pragma_index_info(?)", {names[0][0]});
  if (columns.size() != 1 || !EqualsIgnoreCase(columns[0][0], "Key")) return std::nullopt;
  return names[0][0];
}

// Each row from the table's root by its rowid, a way through the tree other than a scan's, which reads its pages in
// turn. A row whose record SQLite cannot read whole is read again without its date.
class RowReader {
 public:
  RowReader(SqliteDatabase& database, const Selected& selected)
      : whole_(database.Prepare(
            fmt::format(R"(select {} from "DatabaseItem" where rowid = cast(? as integer))", selected.whole).c_str())),
        apart_(database.Prepare(
            fmt::format(R"(select {} from "DatabaseItem" where rowid = cast(? as integer))", selected.apart).c_str())) {
  }

  // Nothing where there is no such row or it is blank, which the game never writes; a row that is not whole where it
  // cannot be read.
  std::optional<TableRow> Find(int64_t rowid) {
    const std::string id = std::to_string(rowid);
    std::optional<TableRow> found;
    try {
      if (std::vector<Row> read = whole_.Run({id}); read.size() == 1) found = RowOf(rowid, std::move(read[0]));
    } catch (const SqliteError&) {
      try {
        if (std::vector<Row> read = apart_.Run({id}); read.size() == 1) {
          found = RowWithoutDate(rowid, std::move(read[0]));
        }
      } catch (const SqliteError&) {
        found = TableRow{rowid, {"", "", ""}, false};
      }
    }
    if (found && found->whole && found->Key().empty()) return std::nullopt;
    return found;
  }

 private:
  SqliteDatabase::Statement whole_;
  SqliteDatabase::Statement apart_;
};

std::vector<TableRow> ScanWhole(SqliteDatabase& database, const Selected& selected) {
  std::vector<TableRow> rows;
  for (Row& read : database.Execute(
           fmt::format(R"(select {}, rowid from "DatabaseItem" not indexed order by rowid)", selected.whole).c_str())) {
    const int64_t rowid = RowidOf(read.back());
    rows.push_back(RowOf(rowid, std::move(read)));
  }
  return rows;
}

// Each row of the table, in its order; where one cannot be read whole, row by row, so that one whose date cannot be
// read is read without it. Nothing when the table cannot be walked.
std::optional<std::vector<TableRow>> Scan(SqliteDatabase& database, const Selected& selected, RowReader& reader) {
  try {
    return ScanWhole(database, selected);
  } catch (const SqliteError& error) {
    Log::Warning("A scan of the save file's table fails: {}", error.what());
  }
  try {
    std::vector<TableRow> rows;
    for (const Row& id : database.Execute(R"(select rowid from "DatabaseItem" not indexed order by rowid)")) {
      const int64_t rowid = RowidOf(id[0]);
      std::optional<TableRow> row = reader.Find(rowid);
      rows.push_back(row ? *std::move(row) : TableRow{rowid, {"", "", ""}});  // a blank row
    }
    return rows;
  } catch (const SqliteError& error) {
    Log::Warning("A scan of the save file's rows fails: {}", error.what());
    return std::nullopt;
  }
}

// The key index, read without the table: each key with its row. Nothing when it cannot be read whole: each key once
// and in order, and each row once.
std::optional<std::vector<IndexEntry>> ReadIndex(SqliteDatabase& database, const std::string& name) {
  try {
    std::vector<IndexEntry> entries;
    std::unordered_set<int64_t> rowids;
    for (Row& row : database.Execute(
             fmt::format(R"(select "Key", rowid from "DatabaseItem" indexed by {} order by "Key")", Quoted(name))
                 .c_str())) {
      const int64_t rowid = RowidOf(row[1]);
      if ((!entries.empty() && entries.back().key >= row[0]) || !rowids.insert(rowid).second) {
        Log::Warning("The save file's key index is out of order at '{}'", row[0]);
        return std::nullopt;
      }
      entries.push_back({std::move(row[0]), rowid});
    }
    return entries;
  } catch (const SqliteError& error) {
    Log::Warning("The save file's key index cannot be read: {}", error.what());
    return std::nullopt;
  }
}

// The records that the reads agree on, and, in the player's words, what they do not. It holds the rows that it takes,
// which must outlive it, and moves their texts out when it gives them.
class Agreement {
 public:
  // A row that is not whole is lacked under that name.
  void Take(std::string_view key, TableRow& row) {
    row.taken = true;
    if (!row.whole) return key.empty() ? Lack("a record that cannot be read") : LackRecord(key);
    if (key != row.Key()) Log::Warning("The saved record '{}' was found under the damaged name '{}'", key, row.Key());
    taken_.push_back({&row, key});
  }
  void Lack(std::string_view what) { lacking_.emplace_back(what); }
  void LackRecord(std::string_view key) { unread_.push_back(fmt::format("'{}'", key)); }

  std::vector<Row> Records(std::string_view damage) && {
    LackTwice();
    if (!unread_.empty()) {
      lacking_.insert(lacking_.begin(), fmt::format("the record{} {}", unread_.size() == 1 ? "" : "s", AFew(unread_)));
    }
    if (!lacking_.empty()) {
      Log::Warning("The save file is damaged ({}), and its reads do not agree on {}", damage, Join(lacking_, ", "));
      throw SavedRecordError("Part of the saved farm cannot be read: the save file is damaged where it holds {}",
                             AFew(lacking_));
    }
    std::ranges::sort(taken_, {}, [](const Taken& taken) { return taken.row->rowid; });
    std::vector<Row> records;
    records.reserve(taken_.size());
    for (const auto& [row, key] : taken_) {
      records.push_back({std::string(key), std::move(row->record[1]), std::move(row->record[2])});
    }
    return records;
  }

 private:
  struct Taken {
    TableRow* row;
    std::string_view key;  // the row's own, or the index's
  };

  // A name that two rows were taken under, which a mended name can give.
  void LackTwice() {
    std::ranges::sort(taken_, {}, &Taken::key);
    for (auto same = taken_.begin();
         (same = std::ranges::adjacent_find(same, taken_.end(), {}, &Taken::key)) != taken_.end(); same += 2) {
      Lack(fmt::format("the record '{}' twice", same->key));
    }
  }

  std::vector<Taken> taken_;
  std::vector<std::string> unread_;  // the keys of records that no read gives
  std::vector<std::string> lacking_;
};

// A name that the game writes over one that it never does; of two worlds' records, the one whose world has its
// other record among those that the reads agree on. Nothing when that does not tell them apart.
template <class Agreed>
std::optional<std::string_view> NameOf(std::string_view inTable, std::string_view inIndex, const Agreed& agreed) {
  if (inTable == inIndex) return inTable;
  const bool table = SaveKeys::IsWritten(inTable);
  if (table != SaveKeys::IsWritten(inIndex)) return table ? inTable : inIndex;
  if (!table) return std::nullopt;
  const bool tablePaired = agreed(SaveKeys::OtherOfWorld(inTable));
  if (tablePaired == agreed(SaveKeys::OtherOfWorld(inIndex))) return std::nullopt;
  return tablePaired ? inTable : inIndex;
}

// Each row that the index names, from the scan or else by a look-up, under the name that the two agree on; and no
// row that the index does not name. When the table is whole, a row is also found by its key, since a flipped bit may
// have changed the rowid that the index holds, and one that the index lacks is taken under its own name.
class IndexedRead {
 public:
  IndexedRead(std::vector<TableRow>& scanned, const std::vector<IndexEntry>& index, RowReader& reader,
              std::function<bool()> tableWhole)
      : scanned_(scanned), index_(index), reader_(reader), tableWhole_(std::move(tableWhole)) {
    byRowid_.reserve(scanned_.size());
    for (TableRow& row : scanned_) {
      if (Blank(row)) continue;
      const auto [at, first] = byRowid_.emplace(row.rowid, &row);
      if (!first && at->second->record != row.record) agreement_.Lack("two rows under one rowid");
    }
  }

  std::vector<Row> Read(std::string_view damage) && {
    for (const IndexEntry& entry : index_) TakeIndexed(entry);
    for (TableRow& row : scanned_) {
      if (Blank(row)) {
        agreement_.Lack("a row without a key");
      } else if (row.taken || byRowid_.at(row.rowid)->taken) {  // or a copy of a row that was
        continue;
      } else if (!row.whole || (!Indexed(row.Key()) && tableWhole_())) {
        agreement_.Take(row.Key(), row);
      } else {
        agreement_.Lack(fmt::format("a record under '{}' that the key index lacks", row.Key()));
      }
    }
    return std::move(agreement_).Records(damage);
  }

 private:
  // A row that reads without a key, which the game never writes.
  static bool Blank(const TableRow& row) { return row.whole && row.Key().empty(); }

  // The index's entry of this name; the index is in the order of its names.
  const IndexEntry* Indexed(std::string_view key) const {
    const auto found = std::ranges::lower_bound(index_, key, {}, &IndexEntry::key);
    return found != index_.end() && found->key == key ? &*found : nullptr;
  }

  // The scanned row of this name. The rows are indexed by their names when first asked, which only reads that differ
  // do.
  TableRow* Named(std::string_view key) {
    if (byKey_.empty()) {
      byKey_.reserve(scanned_.size());
      for (TableRow& row : scanned_) {
        if (!row.Key().empty()) byKey_.emplace(row.Key(), &row);
      }
    }
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
  }

  // Whether the scan and the index give this name to the same row.
  bool Agreed(std::string_view key) {
    const IndexEntry* entry = Indexed(key);
    const TableRow* row = entry ? Named(key) : nullptr;
    return row && row->rowid == entry->rowid;
  }

  // Whether a row that the scan found by its name is one that the index gives another name. The index's rowids are
  // gathered when first asked, which only damage to the index does.
  bool IndexNamesOtherwise(int64_t rowid) {
    if (indexedRowids_.empty()) {
      for (const IndexEntry& entry : index_) indexedRowids_.insert(entry.rowid);
    }
    return indexedRowids_.contains(rowid);
  }

  void TakeIndexed(const IndexEntry& entry) {
    TableRow* row = FromTable(entry.rowid);
    if (TableRow* named = row ? nullptr : Named(entry.key);
        named && tableWhole_() && !IndexNamesOtherwise(named->rowid)) {
      row = named;
    }
    if (!row) return agreement_.LackRecord(entry.key);
    if (!row->whole) return agreement_.Take(entry.key, *row);
    const std::optional<std::string_view> name =
        NameOf(row->Key(), entry.key, [this](std::string_view key) { return Agreed(key); });
    if (!name) return agreement_.Lack(fmt::format("the record '{}', read also as '{}'", entry.key, row->Key()));
    agreement_.Take(*name, *row);
  }

  TableRow* FromTable(int64_t rowid) {
    if (const auto found = byRowid_.find(rowid); found != byRowid_.end()) return found->second;
    std::optional<TableRow> found = reader_.Find(rowid);
    return found ? &lookedUp_.emplace_back(*std::move(found)) : nullptr;
  }

  std::vector<TableRow>& scanned_;
  const std::vector<IndexEntry>& index_;
  RowReader& reader_;
  std::function<bool()> tableWhole_;  // whether the check finds the table's own pages whole
  std::deque<TableRow> lookedUp_;     // the rows that the scan lacks
  std::unordered_map<int64_t, TableRow*> byRowid_;
  std::unordered_map<std::string_view, TableRow*> byKey_;
  std::unordered_set<int64_t> indexedRowids_;
  Agreement agreement_;
};

// Without an index that can be read, nothing confirms the scan, which a damaged table can mislead: its rows are taken
// only where the check finds the table's own pages whole, each once and under its own name.
std::vector<Row> ReadWithoutIndex(std::optional<std::vector<TableRow>>& scanned,
                                  const std::function<bool()>& tableWhole, std::string_view damage) {
  Agreement agreement;
  if (!scanned) {
    agreement.Lack("its records, and its key index cannot be read either");
  } else if (!tableWhole()) {
    agreement.Lack("its records, and no key index that can be read tells whether they are all there");
  } else {
    std::unordered_set<int64_t> seen;
    for (TableRow& row : *scanned) {
      if (row.whole && row.Key().empty()) {
        agreement.Lack("a row without a key");
      } else if (!seen.insert(row.rowid).second) {
        agreement.Lack(fmt::format("the record '{}' read twice", row.Key()));
      } else {
        agreement.Take(row.Key(), row);
      }
    }
  }
  return std::move(agreement).Records(damage);
}

// A table whose pages SQLite finds whole, read as it is: only a key or data that is not text is damage, which a
// look through the table for it alone finds at little cost.
std::vector<Row> AsItIs(SqliteDatabase& database, std::string_view date, std::string_view damage) {
  Agreement damaged;
  for (const Row& row : database.Execute(R"(select "Key" from "DatabaseItem" not indexed
                                            where typeof("Key") <> 'text' or typeof("Data") not in ('text', 'null'))")) {
    damaged.LackRecord(row[0]);
  }
  std::move(damaged).Records(damage);  // throws, naming them
  return database.Execute(
      fmt::format(R"(select "Key", "Data", {} from "DatabaseItem" not indexed order by rowid)", date).c_str());
}

}  // namespace

std::vector<Row> ReadRecords(SqliteDatabase& database, std::string_view date, std::string_view damage,
                             bool pagesDamaged) {
  if (!pagesDamaged) return AsItIs(database, date, damage);
  const Selected selected = SelectedColumns(database, date);
  RowReader reader(database, selected);
  std::optional<std::vector<TableRow>> scanned = Scan(database, selected, reader);
  const std::optional<std::string> name = KeyIndexName(database);
  const std::optional<std::vector<IndexEntry>> index = name ? ReadIndex(database, *name) : std::nullopt;
  // Asked only where the reads differ or there is but one, since the check reads the whole file again.
  const std::function<bool()> tableWhole = [&, scan = scanned.has_value(), whole = std::optional<bool>()]() mutable {
    if (!whole) whole = scan && TableWhole(database, name);
    return *whole;
  };
  if (!index) return ReadWithoutIndex(scanned, tableWhole, damage);
  std::vector<TableRow> rows = scanned ? std::move(*scanned) : std::vector<TableRow>();
  return IndexedRead(rows, *index, reader, tableWhole).Read(damage);
}

}  // namespace kivo::SaveFile
