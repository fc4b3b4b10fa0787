/*
 * Keeps the console's lines in memory and mirrors them as a JSON array in the preferences. The
 * constructor reads that array, and Add and Clear each write the whole of it back through Save.
 */
#include "devtools/console/command_history.h"

#include "core/codec.h"
#include "core/log.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

constexpr char kPreferenceKey[] = "kivo_console_history";
constexpr size_t kMaxLines = 20;

}  // namespace

CommandHistory::CommandHistory() {
  const std::string stored = Singleton<Preferences>().GetString(kPreferenceKey);
  if (stored.empty()) return;
  // lines_ is assigned only after the parse and conversion succeed, so a failure leaves it empty.
  try {
    lines_ = FromJson<std::vector<std::string>>(Json::Parse(stored));
  } catch (const std::exception& error) {
    Log::Warning("The console's history is unreadable and starts afresh: {}", error.what());
  }
}

void CommandHistory::Add(std::string_view line) {
  std::string trimmed(Trim(line));
  if (trimmed.empty()) return;
  // Erasing first moves a repeat to the front: adding a to [b, a] gives [a, b].
  std::erase(lines_, trimmed);
  lines_.insert(lines_.begin(), std::move(trimmed));
  if (lines_.size() > kMaxLines) lines_.resize(kMaxLines);
  Save();
}

void CommandHistory::Clear() {
  lines_.clear();
  Save();
}

void CommandHistory::Save() const {
  Preferences& preferences = Singleton<Preferences>();
  preferences.SetString(kPreferenceKey, ToJson(lines_).Dump());
  preferences.Save();
}

}  // namespace kivo
