// Sends a snapshot on through the system's share sheet.
#pragma once

#include "core/app_info.h"
#include "core/singleton.h"
#include "devtools/snapshot/snapshot.h"
#include "devtools/timestamp.h"
#include "platform/share_sheet.h"

namespace kivo {

class ShareSheetSnapshotWriter final : public ISnapshotWriter {
 public:
  std::string Name() const override { return "Open Share Popup"; }
  void Write(const std::filesystem::path& filePath) override {
    ShareFile(filePath, Singleton<AppInfo>().productName + "-Snapshot", UtcTimestamp());
  }
};

}  // namespace kivo
