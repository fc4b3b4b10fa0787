// The save store: one SQLite table of JSON texts, mirrored in memory.
//
// A flush writes in one transaction the rows set since the last flush that succeeded, so the file always holds one
// whole save; the others it holds already as they are, and a save with many rows costs what changed. When a flush
// fails it throws, the file keeps the previous save, and the next flush opens the file again, in case it or its folder
// was replaced, and writes every row. Each flush tells SaveHealth whether saving works.
#pragma once

#include "frame/save/persistence.h"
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

  void Flush();
  void Write(bool everyRow);

  std::filesystem::path file_;
  SqliteDatabase connection_;
  bool reopen_ = false;  // after a failed flush
  OrderedMap<std::string, DatabaseItem> dbDict_;
};

}  // namespace kivo
