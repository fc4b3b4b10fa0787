// What the player must be told about the save file: that it was repaired at this start, and why saving fails, for
// as long as it does. The save store reports here; the interface shows it. Singleton<SaveHealth>().
#pragma once

#include <string>
#include <utility>

#include "core/signal.h"

namespace kivo {

class SaveHealth {
 public:
  void SetRepaired() { repaired_ = true; }
  bool TakeRepaired() { return std::exchange(repaired_, false); }  // so the player hears it once

  // Why the last save failed, in the player's words; empty once one has succeeded.
  const std::string& Failure() const { return failure_; }
  void SetFailure(std::string why) {
    if (why == failure_) return;
    failure_ = std::move(why);
    FailureChanged();
  }

  Signal<> FailureChanged;

 private:
  bool repaired_ = false;
  std::string failure_;
};

}  // namespace kivo
