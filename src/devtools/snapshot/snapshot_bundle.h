// A snapshot's file: a gzipped JSON object whose members are its parts, each gzipped and then written in base64.
//
//   zcat Snapshot*.kivo | jq -r '."Logs.txt"' | base64 -d | zcat
#pragma once

#include <filesystem>

#include "core/json.h"

namespace kivo {

class SnapshotBundle {
 public:
  void Add(const std::string& fileName, std::string_view bytes);  // throws for a name it already has

  // Writes into the data folder and deletes the bundle written before, so that only one stays.
  std::filesystem::path WriteToDisk() const;

 private:
  Json parts_ = Json::Object();
};

}  // namespace kivo
