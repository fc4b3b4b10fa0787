// Where the analytics and crash SDKs write: files of JSON lines in the data folder's "Reports". Nothing leaves the
// computer. Singleton<LocalReports>().
//
// Lines are buffered, and a file that grows past its limit replaces its one predecessor ("<name>.old.jsonl"). Reports
// are never worth disturbing the game for, so lines that cannot be written are dropped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/ordered_map.h"

namespace kivo {

class LocalReports {
 public:
  static constexpr size_t kBufferBytes = 16 << 10;
  static constexpr size_t kFileBytes = 1 << 20;

  LocalReports();
  LocalReports(const LocalReports&) = delete;
  LocalReports& operator=(const LocalReports&) = delete;
  ~LocalReports() { Flush(); }

  // Adds a line to "<name>.jsonl": the time, the type and the members of `details`.
  void Append(std::string_view name, std::string_view type, const Json& details = Json::Object());
  void Flush();

  // The lines of the current file, buffered ones included.
  std::vector<Json> Read(std::string_view name);

  // Deletes every report and takes no more, so that the rest of the shutdown leaves no new ones behind.
  void DeleteAll();

 private:
  std::filesystem::path FileOf(std::string_view name, std::string_view age = {}) const;
  void WriteOut(std::string_view name, std::string& lines) const;

  std::filesystem::path folder_;  // empty while no reports are kept
  OrderedMap<std::string, std::string> buffers_;
};

void DeleteLocalReports();

}  // namespace kivo
