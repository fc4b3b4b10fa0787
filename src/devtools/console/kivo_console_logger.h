// The console's log: one growing rich text, which also mirrors chosen kinds of message from the log stream.
#pragma once

#include <string>
#include <string_view>

#include "core/signal.h"

namespace kivo {

struct LogMessage;

enum class EngineLogType { None = 0, Error = 1, Warning = 2, Log = 4 };

class KivoConsoleLogger : public Tracked {
 public:
  explicit KivoConsoleLogger(EngineLogType mirrored);  // starts with the banner

  void Log(std::string_view message);
  void LogError(std::string_view message);
  void Clear();

  const std::string& Content() const { return content_; }
  bool IsLogLevel(EngineLogType type) const;

  Signal<const std::string&> OnLogChanged;  // with the whole text

 private:
  void Mirror(const LogMessage& message);

  std::string content_;
  EngineLogType engineLogType_;
};

}  // namespace kivo
