// A part for diagnostic snapshots: every entity of the game, meta, input and quest contexts, as text.
#pragma once

#include "devtools/snapshot/snapshot.h"

namespace kivo {

class ContextsSnapshot final : public ISnapshot {
 public:
  std::string FileName() const override { return "Contexts.txt"; }
  std::future<std::string> Take() override;
};

}  // namespace kivo
