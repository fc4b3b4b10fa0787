// What the player must be told about the save file: that it was repaired at this start, and why saving fails, for
// as long as it does. The save store reports here; the interface shows it. Singleton<SaveHealth>().
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/log.h"
#include "core/signal.h"

namespace kivo {

class SaveHealth {
 public:
  void SetRepaired() { repaired_ = true; }
  bool TakeRepaired() { return std::exchange(repaired_, false); }  // so the player hears it once

  // Loading read the saved record `key` otherwise than the file holds it: it skipped a name that it does not know,
  // mended a value, or made up what was missing, as `what` says. The save store keeps the file as it was before it
  // first writes over it.
  void NoteAltered(std::string_view key, std::string_view what) {
    Log::Warning("The saved record '{}' was read with a change: {}", key, what);
    altered_ = true;
  }
  bool Altered() const { return altered_; }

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
  bool altered_ = false;
  std::string failure_;
};

}  // namespace kivo
