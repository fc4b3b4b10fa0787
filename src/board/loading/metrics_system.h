// Keeps the figures of the present play session, which start afresh with each analytics session.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class MetricsSystem final : public System {
 public:
  // Makes sure there are metrics, and that they belong to the present session. True when they are new.
  static bool RenewIfStale();

  void Initialize() override;
  void Execute() override;

 private:
  void OnPause(bool paused);
};

}  // namespace kivo
