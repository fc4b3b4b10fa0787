// The save store: one SQLite table of JSON texts, mirrored in memory.
//
// A flush writes in one transaction the rows set since the last flush that succeeded, so the file always holds one
// whole save; the others it holds already as they are, and a save with many rows costs what changed. When a flush
// fails it throws, the file keeps the previous save, and the next flush opens the file again, in case it or its folder
// was replaced, and writes every row. A removal is a flush of its own, of the removals alone; one that fails is made
// by the next flush that succeeds. Each flush tells SaveHealth whether saving works, a removal's only where no
// flush of the rows has failed since the last one that succeeded.
//
// A file that SQLite finds damaged, at the start or at a flush, is written anew from the records in memory before
// anything else is written; the damaged one is kept beside it (SaveFile). A start that ends refused leaves it as it
// was. When loading reads a record otherwise than it was saved
// (SaveHealth::NoteAltered), a copy of the file as it is is kept before anything is written over it.
#pragma once

#include <set>

#include "frame/save/persistence.h"
#include "frame/save/save_file.h"
#include "frame/save/sqlite_database.h"
#include "frame/services/service.h"

namespace kivo {

class DatabaseService final : public AbstractService, public IPersistenceService {
 public:
  static constexpr const char* kFileName = "gameDB";

  // Opens the file in `folder`, repairing it when it is damaged but readable, and reads it whole, so the store works
  // before OnInit.
  explicit DatabaseService(const std::filesystem::path& folder);

  void OnInit() override;
  std::optional<std::string> GetText(const std::string& key) const override;
  void SetText(const std::string& key, std::string text, bool flush) override;
  void Remove(const std::string& key) override;
  void RemoveAll() override;

 private:
  struct DatabaseItem {
    std::string data;
    std::string date;    // local time of the last change
    bool saved = false;  // whether the open file holds it as it is
  };

  DatabaseService(std::filesystem::path file, SaveFile::Opened opened);

  // With the rows set since the last flush that succeeded, or only the removals.
  void Flush(bool rows = true);
  void WriteOrRepair(bool rows);
  void Write(bool rows);
  void Repair(std::string damage);
  void RepairIfDamaged();
  // Before anything is written: keeps the file as it is when loading read a record otherwise.
  void KeepOriginalIfAltered();

  std::filesystem::path file_;
  SqliteDatabase connection_;
  bool reopen_ = false;        // after a failed flush
  bool rowsUnsaved_ = false;   // a flush of the rows failed, and none has succeeded since
  bool copyNeeded_ = false;    // loading read a record otherwise than the file holds it
  bool originalKept_ = false;  // a copy of the file as it was at the start is beside it
  bool toldOfRepair_ = false;
  std::string damage_;  // found at the start, and not yet repaired
  OrderedMap<std::string, DatabaseItem> dbDict_;
  std::set<std::string> removed_;  // since the last flush that succeeded: the file may still hold them
};

}  // namespace kivo
