#include "devtools/snapshot/text_snapshots.h"

#include "core/app_info.h"
#include "core/log.h"
#include "core/singleton.h"
#include "core/type_name.h"
#include "devtools/timestamp.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

constexpr int kMaxErrors = 30;

}  // namespace

std::future<std::string> AppSnapshot::Take() { return Completed("Version: " + Singleton<AppInfo>().version); }

LogSnapshot::LogSnapshot() { Singleton<LogStream>().received.Connect(this, &LogSnapshot::Append); }

void LogSnapshot::Append(const LogMessage& message) {
  const bool isError = message.level >= LogLevel::Error;
  if (isError && errorCount_ == kMaxErrors) return;
  const std::string now = UtcTimestamp();
  const std::string kind = message.level == LogLevel::Info ? "Log" : EnumName(message.level);
  text_ += fmt::format("[{0}] [{1}] {2}\n{3}\n", now, kind, message.text, message.trace);
  if (isError && ++errorCount_ == kMaxErrors) {
    text_ += fmt::format("[{0}] Too much errors, stopping logging errors.\n", now);
  }
}

std::future<std::string> PreferencesSnapshot::Take() {
  const Preferences& preferences = Singleton<Preferences>();
  std::string text;
  for (const std::string& key : keys_) {
    if (!preferences.HasKey(key)) continue;
    text += fmt::format("{}\n{}\n\n", key, preferences.GetString(key, std::to_string(preferences.GetInt(key))));
  }
  return Completed(std::move(text));
}

}  // namespace kivo
