// The save store: one SQLite table of JSON texts, mirrored in memory.
//
// A flush writes every row in one transaction, so the file always holds one whole save. When it fails it throws, the
// file keeps the previous save, and the next flush opens the file again, in case it or its folder was replaced, and
// tries again with everything. Each flush tells SaveHealth whether saving works.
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
    std::string date;  // local time of the last change
  };

  void Flush();
  void WriteAll();

  std::filesystem::path file_;
  SqliteDatabase connection_;
  bool reopen_ = false;  // after a failed flush
  OrderedMap<std::string, DatabaseItem> dbDict_;
};

}  // namespace kivo
