// What the player must be told about the save file: that it was repaired, that a record of it was read otherwise
// than it was saved and a copy of it kept, or that it was empty; and why saving fails, for as long as it does. The
// save store reports here; the interface shows it. Singleton<SaveHealth>().
#pragma once

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/signal.h"

namespace kivo {

class SaveHealth {
 public:
  // Each is told once, in a popup, as soon as the game has started, or at once when it comes later.
  enum class Telling {
    kRepaired,   // the file was damaged, rewritten from its records, and the damaged one kept; or a whole draft of
                 // the farm took the place of a file gone or empty
    kKept,       // a record was read otherwise than it was saved, and the file as it was kept
    kEmpty,      // the file was empty, and a new farm begins
    kNotErased,  // the player asked to erase the farm, which could not be done, and nothing was erased
  };
  struct Told {
    Telling telling;
    std::string why;  // in the player's words, for kNotErased

    bool operator==(const Told&) const = default;
  };

  void Tell(Telling telling, std::string why = {}) {
    tellings_.push_back({telling, std::move(why)});
    ToTell();
  }
  std::vector<Told> TakeTellings() { return std::exchange(tellings_, {}); }
  void SetRepaired() { Tell(Telling::kRepaired); }
  bool TakeRepaired() {  // so the player hears it once
    return std::erase_if(tellings_, [](const Told& told) { return told.telling == Telling::kRepaired; }) > 0;
  }
  bool Has(Telling telling) const {
    return std::ranges::any_of(tellings_, [&](const Told& told) { return told.telling == telling; });
  }

  // Connected once the game has started, so that what comes later is told at once.
  Signal<> ToTell;

  // Loading read the saved record `key` otherwise than the file holds it: it skipped a name that it does not know,
  // mended a value, or made up what was missing, as `what` says. The save store keeps the file as it was before it
  // first writes over it.
  void NoteAltered(std::string_view key, std::string_view what) {
    Log::Warning("The saved record '{}' was read with a change: {}", key, what);
    altered_ = true;
    AlteredNoted();
  }
  bool Altered() const { return altered_; }

  // For the store, which keeps the copy at once.
  Signal<> AlteredNoted;

  // The save file that the store opened, and the copy of it that it kept at this start, if any: a start refused
  // for a record names them.
  void SetFile(std::filesystem::path file) { file_ = std::move(file); }
  const std::filesystem::path& File() const { return file_; }
  void SetKept(std::filesystem::path kept, bool damaged) {
    kept_ = std::move(kept);
    keptDamaged_ = damaged;
  }
  const std::filesystem::path& Kept() const { return kept_; }
  bool KeptDamaged() const { return keptDamaged_; }
  // A sentence for the player, naming the file and the copy.
  std::string DescribeFile() const;

  // Why `failure`, met while writing the file, keeps the farm from being saved, in the player's words.
  std::string WhyNotWritten(const std::exception& failure) const;

  // Why the last save failed, in the player's words; empty once one has succeeded. The log has it whole, as the
  // notice may shorten a path in it.
  const std::string& Failure() const { return failure_; }
  void SetFailure(std::string why) {
    if (why == failure_) return;
    failure_ = std::move(why);
    if (!failure_.empty()) Log::Info("The player is told that the farm can't be saved: {}", failure_);
    FailureChanged();
  }

  Signal<> FailureChanged;

 private:
  std::vector<Told> tellings_;
  bool altered_ = false;
  std::filesystem::path file_;
  std::filesystem::path kept_;
  bool keptDamaged_ = false;
  std::string failure_;
};

}  // namespace kivo
