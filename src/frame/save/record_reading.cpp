#include "frame/save/record_reading.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/log.h"
#include "core/string_utils.h"
#include "frame/save/persistence.h"
#include "frame/save/save_keys.h"

namespace kivo::SaveFile {
namespace {

using Row = SqliteDatabase::Row;

struct TableRow {
  int64_t rowid = 0;
  Row record;  // key, data and date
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

// What SQLite's whole check says, a line each; nothing when it cannot check.
std::optional<std::vector<std::string>> CheckFindings(SqliteDatabase& database) {
  try {
    std::vector<std::string> lines;
    for (const Row& found : database.Execute("pragma integrity_check")) {
      for (const std::string_view line : Split(found.at(0), '\n')) lines.emplace_back(line);
    }
    return lines;
  } catch (const SqliteError&) {
    return std::nullopt;
  }
}

// The pages that a finding of the check names, such as "Multiple uses for byte 4004 of page 3".
std::vector<std::string> PagesNamed(std::string_view finding) {
  const std::string lower = ToLower(finding);
  std::vector<std::string> pages;
  for (size_t at = lower.find("page "); at != std::string::npos; at = lower.find("page ", at)) {
    at += 5;
    const size_t digits = lower.find_first_not_of("0123456789", at);
    if (digits != at) pages.push_back(lower.substr(at, digits - at));
  }
  return pages;
}

// Whether the check finds nothing wrong with the table's own pages: only that the index and the table differ, or
// faults of pages that SQLite's walk of the index finds in it. Then a scan reads every row once.
bool TableWhole(const std::vector<std::string>& findings, const std::set<std::string>& indexPages) {
  constexpr std::array<std::string_view, 3> kDiffering = {" missing from index ", "non-unique entry in index ",
                                                          "wrong # of entries in index "};
  return std::ranges::all_of(findings, [&](const std::string& finding) {
    if (finding == "*** in database main ***") return true;
    if (std::ranges::any_of(kDiffering, [&](std::string_view says) { return finding.find(says) != std::string::npos; }))
      return true;
    const std::vector<std::string> pages = PagesNamed(finding);
    return !pages.empty() &&
           std::ranges::all_of(pages, [&](const std::string& page) { return indexPages.contains(page); });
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

std::set<std::string> PagesOf(SqliteDatabase& database, const std::string& index) {
  std::set<std::string> pages;
  try {
    for (Row& page : database.Execute("select pageno from dbstat where name = ?", {index}))
      pages.insert(std::move(page[0]));
  } catch (const SqliteError& error) {
    Log::Warning("The pages of the save file's key index cannot be told: {}", error.what());
  }
  return pages;
}

std::optional<std::vector<TableRow>> Scan(SqliteDatabase& database, std::string_view date) {
  try {
    std::vector<TableRow> rows;
    for (Row& row : database.Execute(
             fmt::format(R"(select rowid, "Key", "Data", {} from "DatabaseItem" not indexed order by rowid)", date)
                 .c_str())) {
      rows.push_back({RowidOf(row[0]), {std::move(row[1]), std::move(row[2]), std::move(row[3])}});
    }
    return rows;
  } catch (const SqliteError& error) {
    Log::Warning("A scan of the save file's table fails: {}", error.what());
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

// Each row from the table's root by its rowid, a way through the tree other than a scan's, which reads its pages in
// turn.
class RowLookup {
 public:
  RowLookup(SqliteDatabase& database, std::string_view date)
      : statement_(database.Prepare(
            fmt::format(R"(select "Key", "Data", {} from "DatabaseItem" where rowid = cast(? as integer))", date)
                .c_str())) {}

  // Nothing for a blank row, which the game never writes.
  std::optional<TableRow> Find(int64_t rowid) {
    try {
      std::vector<Row> found = statement_.Run({std::to_string(rowid)});
      if (found.size() == 1 && !found[0][0].empty()) return TableRow{rowid, std::move(found[0])};
    } catch (const SqliteError&) {
    }
    return std::nullopt;
  }

 private:
  SqliteDatabase::Statement statement_;
};

// The records that the reads agree on, and, in the player's words, what they do not. It holds the rows that it takes,
// which must outlive it, and moves their texts out when it gives them.
class Agreement {
 public:
  void Take(std::string_view key, TableRow& row) {
    if (key != row.Key()) Log::Warning("The saved record '{}' was found under the damaged name '{}'", key, row.Key());
    taken_.push_back({&row, key});
    row.taken = true;
  }
  void Lack(std::string_view what) { lacking_.emplace_back(what); }
  void LackRecord(std::string_view key) { unread_.push_back(fmt::format("'{}'", key)); }

  std::vector<Row> Records(std::string_view damage) && {
    LackTwice();
    if (unread_.size() == 1) lacking_.insert(lacking_.begin(), fmt::format("the record {}", unread_[0]));
    if (unread_.size() > 1) {
      const std::string last = std::move(unread_.back());
      unread_.pop_back();
      lacking_.insert(lacking_.begin(), fmt::format("the records {} and {}", Join(unread_, ", "), last));
    }
    if (!lacking_.empty()) {
      const std::string where = Join(lacking_, ", ");
      Log::Warning("The save file is damaged ({}), and its reads do not agree on {}", damage, where);
      throw SavedRecordError("Part of the saved farm cannot be read: the save file is damaged where it holds {}",
                             where);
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
// have changed the rowid that the index holds, and one that the index lacks is the game's when its name is.
class IndexedRead {
 public:
  IndexedRead(std::vector<TableRow>& scanned, const std::vector<IndexEntry>& index, RowLookup& lookup,
              std::function<bool()> tableWhole)
      : scanned_(scanned), index_(index), lookup_(lookup), tableWhole_(std::move(tableWhole)) {
    byRowid_.reserve(scanned_.size());
    byKey_.reserve(scanned_.size());
    for (TableRow& row : scanned_) {
      if (row.Key().empty()) continue;
      const auto [at, first] = byRowid_.emplace(row.rowid, &row);
      if (!first && at->second->record != row.record) agreement_.Lack("two rows under one rowid");
      byKey_.emplace(row.Key(), &row);
    }
  }

  std::vector<Row> Read(std::string_view damage) && {
    for (const IndexEntry& entry : index_) TakeIndexed(entry);
    for (TableRow& row : scanned_) {
      if (row.Key().empty()) {
        agreement_.Lack("a row without a key");
      } else if (row.taken || byRowid_.at(row.rowid)->taken) {  // or a copy of a row that was
        continue;
      } else if (SaveKeys::IsWritten(row.Key()) && !Indexed(row.Key()) && tableWhole_()) {
        agreement_.Take(row.Key(), row);
      } else {
        agreement_.Lack(fmt::format("a record under '{}' that the key index lacks", row.Key()));
      }
    }
    return std::move(agreement_).Records(damage);
  }

 private:
  // The index's entry of this name; the index is in the order of its names.
  const IndexEntry* Indexed(std::string_view key) const {
    const auto found = std::ranges::lower_bound(index_, key, {}, &IndexEntry::key);
    return found != index_.end() && found->key == key ? &*found : nullptr;
  }

  // Whether the scan and the index give this name to the same row.
  bool Agreed(std::string_view key) const {
    const IndexEntry* entry = Indexed(key);
    const auto row = byKey_.find(key);
    return entry && row != byKey_.end() && row->second->rowid == entry->rowid;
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
    if (const auto named = byKey_.find(entry.key);
        !row && named != byKey_.end() && tableWhole_() && !IndexNamesOtherwise(named->second->rowid)) {
      row = named->second;
    }
    if (!row) return agreement_.LackRecord(entry.key);
    const std::optional<std::string_view> name =
        NameOf(row->Key(), entry.key, [this](std::string_view key) { return Agreed(key); });
    if (!name) return agreement_.Lack(fmt::format("the record '{}', read also as '{}'", entry.key, row->Key()));
    agreement_.Take(*name, *row);
  }

  TableRow* FromTable(int64_t rowid) {
    if (const auto found = byRowid_.find(rowid); found != byRowid_.end()) return found->second;
    std::optional<TableRow> found = lookup_.Find(rowid);
    return found ? &lookedUp_.emplace_back(*std::move(found)) : nullptr;
  }

  std::vector<TableRow>& scanned_;
  const std::vector<IndexEntry>& index_;
  RowLookup& lookup_;
  std::function<bool()> tableWhole_;  // whether the check finds the table's own pages whole
  std::deque<TableRow> lookedUp_;     // the rows that the scan lacks
  std::unordered_map<int64_t, TableRow*> byRowid_;
  std::unordered_map<std::string_view, TableRow*> byKey_;
  std::unordered_set<int64_t> indexedRowids_;
  Agreement agreement_;
};

// Without an index that can be read, the scan must be whole on its own: each row once, under a name that the game
// writes, and found again by its rowid.
std::vector<Row> ReadWithoutIndex(std::optional<std::vector<TableRow>>& scanned, RowLookup& lookup,
                                  std::string_view damage) {
  Agreement agreement;
  if (!scanned) agreement.Lack("its records, and its key index cannot be read either");
  std::unordered_set<int64_t> seen;
  std::vector<TableRow> none;
  for (TableRow& row : scanned ? *scanned : none) {
    if (row.Key().empty()) {
      agreement.Lack("a row without a key");
    } else if (!seen.insert(row.rowid).second) {
      agreement.Lack(fmt::format("the record '{}' read twice", row.Key()));
    } else if (!SaveKeys::IsWritten(row.Key())) {
      agreement.Lack(fmt::format("a record under the unknown name '{}'", row.Key()));
    } else if (const std::optional<TableRow> found = lookup.Find(row.rowid); !found || found->record != row.record) {
      agreement.LackRecord(row.Key());
    } else {
      agreement.Take(row.Key(), row);
    }
  }
  return std::move(agreement).Records(damage);
}

}  // namespace

std::vector<Row> ReadRecords(SqliteDatabase& database, std::string_view date, std::string_view damage) {
  std::optional<std::vector<TableRow>> scanned = Scan(database, date);
  const std::optional<std::string> name = KeyIndexName(database);
  const std::optional<std::vector<IndexEntry>> index = name ? ReadIndex(database, *name) : std::nullopt;
  RowLookup lookup(database, date);
  if (!index) return ReadWithoutIndex(scanned, lookup, damage);
  // Asked only where the reads differ, since the whole check reads the whole file again.
  const auto tableWhole = [&, scan = scanned.has_value(), whole = std::optional<bool>()]() mutable {
    if (!whole) {
      const std::optional<std::vector<std::string>> findings = CheckFindings(database);
      whole = scan && findings && TableWhole(*findings, PagesOf(database, *name));
    }
    return *whole;
  };
  std::vector<TableRow> rows = scanned ? std::move(*scanned) : std::vector<TableRow>();
  return IndexedRead(rows, *index, lookup, tableWhole).Read(damage);
}

}  // namespace kivo::SaveFile
