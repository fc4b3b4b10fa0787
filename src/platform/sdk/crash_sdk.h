// The crash-reporting SDK and the app object it rests on, each a Singleton. They write to the local reports.
#pragma once

#include <future>
#include <string>
#include <string_view>

#include "core/json.h"

namespace kivo {

enum class DependencyStatus { Available, UnavailablePermission };

class SdkApp {
 public:
  // Finds out on a worker thread whether reports can be kept, which may mean waking a sleeping disk.
  static std::future<DependencyStatus> CheckAndFixDependencies();
};

class CrashSdk {
 public:
  static constexpr std::string_view kReport = "crashes";

  // Every later exception is reported with the keys as they are then.
  void SetCustomKey(std::string_view key, std::string value) { keys_[key] = std::move(value); }
  const Json& CustomKeys() const { return keys_; }

  void LogBreadcrumb(const std::string& message);

  // Reaches the disk at once, since the next fault may be fatal.
  void LogException(const std::string& message, const std::string& stackTrace);

 private:
  Json keys_ = Json::Object();
};

// The running code's calls, innermost first, one a line. The first line is this function's own.
std::string CurrentStackTrace();

}  // namespace kivo
