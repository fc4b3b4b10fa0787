#include "devtools/console/kivo_console_logger.h"

#include "core/app_info.h"
#include "core/log.h"
#include "core/singleton.h"
#include "devtools/console/kivo_console.h"
#include "devtools/timestamp.h"

namespace kivo {

KivoConsoleLogger::KivoConsoleLogger(EngineLogType mirrored) : engineLogType_(mirrored) {
  const AppInfo& app = Singleton<AppInfo>();
  Log("\n\n");
  Log(fmt::format("<b><color=#ED184A>Kivo Console v{}</color></b>", KivoConsole::kVersion));
  Log(fmt::format("{} - {}\n", app.productName, app.version));
  Log("type 'cmdlist' to see all commands");
  Log("type 'help <cmd>' to see info about <cmd>\n");
  Singleton<LogStream>().received.Connect(this, &KivoConsoleLogger::Mirror);
}

void KivoConsoleLogger::Log(std::string_view message) {
  content_.append(message).push_back('\n');
  OnLogChanged(content_);
}

void KivoConsoleLogger::LogError(std::string_view message) { Log(fmt::format("<color=red>{0}</color>", message)); }

void KivoConsoleLogger::Clear() {
  content_.clear();
  OnLogChanged(content_);
}

bool KivoConsoleLogger::IsLogLevel(EngineLogType type) const {
  return (static_cast<int>(engineLogType_) & static_cast<int>(type)) == static_cast<int>(type);
}

void KivoConsoleLogger::Mirror(const LogMessage& message) {
  if (message.level >= LogLevel::Error) {
    if (!IsLogLevel(EngineLogType::Error)) return;
    LogError(fmt::format("[Vantor] [{0}]\n{1}\n{2}", UtcTimestamp(), message.text, message.trace));
  } else if (IsLogLevel(message.level == LogLevel::Warning ? EngineLogType::Warning : EngineLogType::Log)) {
    Log(fmt::format("[Vantor] [{0}]\n{1}", UtcTimestamp(), message.text));
  }
}

}  // namespace kivo
