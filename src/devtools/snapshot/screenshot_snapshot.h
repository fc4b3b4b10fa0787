// The part of a snapshot that shows what each active camera sees, side by side.
#pragma once

#include "devtools/snapshot/snapshot.h"

namespace kivo {

class ScreenshotSnapshot final : public ISnapshot {
 public:
  std::string FileName() const override { return "Screenshot.png"; }
  std::future<std::string> Take() override;
};

}  // namespace kivo
