/*
 * Forwards keys, breadcrumbs and exceptions to the crash SDK while that is ready, and writes the
 * public reports to the debug log in either case. Construction only subscribes to the SDK's
 * readiness; listening to the engine's log starts once it has come. A report sets its keys first
 * and sends its message after, so the keys are in place when the SDK receives it.
 */
#include "services/app/crash_reporting_service.h"

#include "core/log.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "frame/util/dbg.h"
#include "services/app/sdk_app_service.h"
#include "services/app/timestamp.h"
#include "services/app/user_service.h"

namespace kivo {
namespace {

std::string KeyLines(const IErrorReportingService::Keys& keys) {
  std::string lines;
  for (const auto& [key, value] : keys) lines += fmt::format("\n{0}={1}", key, value.ToText());
  return lines;
}

}  // namespace

CrashReportingService::CrashReportingService(SdkAppService& sdkApp, IUserService& userService)
    : sdkApp_(sdkApp), userService_(userService) {
  // If the SDK is ready already, the handler runs right here, inside the constructor; the members
  // that it uses are initialized by then.
  sdkApp.OnReady(*this, [this] { OnSdkReady(); });
}

void CrashReportingService::OnSdkReady() {
  SetCustomKeyInternal("init_timestamp", UnixMillisecondsNow());
  SetCustomKeyInternal("user_id", userService_.GetUserId());
  Log("App initialized");
  Singleton<LogStream>().received.Connect(this, &CrashReportingService::OnEngineLogMessage);
}

void CrashReportingService::OnEngineLogMessage(const LogMessage& message) {
  if (message.level != LogLevel::Exception) return;
  // Updated before the early return: after three exceptions the key holds 3, though just the first
  // was reported.
  SetCustomKeyInternal("numberOfExceptions", ++noOfExceptions_);
  if (noOfExceptions_ > 1) return;
  const std::string headline = "First exception in session.\nLog: " + message.text;
  Log(headline + "\nStacktrace: " + message.trace);
  Exception(headline + " | Stacktrace: " + message.trace);
}

void CrashReportingService::Log(const std::string& message, const Keys& keys) {
  SetKeys(keys);
  LogInternal(message);
  Dbg::Log(message + "\nKeys:\n" + KeyLines(keys));
}

void CrashReportingService::Exception(const std::exception& exception, const Keys& keys) {
  SetKeys(keys);
  ExceptionInternal(exception);
  Dbg::LogError(fmt::format("{0}\nKeys:\n{1}", exception.what(), KeyLines(keys)));
}

void CrashReportingService::Exception(const std::string& exception, const Keys& keys) {
  SetKeys(keys);
  const std::string stack = CallersOf(CurrentStackTrace());
  ExceptionInternal(CustomException(exception, stack));
  Dbg::LogError(exception + "\nStackTrace:\n" + stack + "\nKeys:\n" + KeyLines(keys));
}

// Drops the first two lines, then skips on to the first non-empty line outside this class. A trace
// of "CurrentStackTrace, CrashReportingService::Exception,
// CrashReportingService::OnEngineLogMessage, Farm::Tick" thus begins at Farm::Tick.
std::string CrashReportingService::CallersOf(std::string_view stackTrace) {
  constexpr int kOwnLines = 2;  // taking the trace, and the operation that took it
  const std::vector<std::string_view> lines = Split(stackTrace, '\n');
  // The bound keeps a trace shorter than two lines from running past its end; the result is then
  // empty.
  const auto candidates = std::ranges::next(lines.begin(), kOwnLines, lines.end());
  const auto caller = std::find_if(candidates, lines.end(), [](std::string_view line) {
    return !line.empty() && line.find("CrashReportingService::") == std::string_view::npos;
  });
  // When no outside caller is found, all that follows the first two lines is kept.
  return Join(std::vector<std::string>(caller == lines.end() ? candidates : caller, lines.end()), "\n");
}

void CrashReportingService::SetKeys(const Keys& keys) {
  SetCustomKeyInternal("last_timestamp", UnixMillisecondsNow());
  for (const auto& [key, value] : keys) SetCustomKeyInternal(key, value);
}

void CrashReportingService::SetCustomKeyInternal(const std::string& key, const Value& value) {
  // A key set before the SDK is ready is dropped, not queued.
  if (sdkApp_.IsReady()) Singleton<CrashSdk>().SetCustomKey(key, value.ToText());
}

void CrashReportingService::LogInternal(const std::string& message) {
  if (sdkApp_.IsReady()) Singleton<CrashSdk>().LogBreadcrumb(message);
}

void CrashReportingService::ExceptionInternal(const std::exception& exception) {
  // Other exception types carry no trace of their own, so they are sent with an empty one.
  const auto* traced = dynamic_cast<const CustomException*>(&exception);
  if (sdkApp_.IsReady()) Singleton<CrashSdk>().LogException(exception.what(), traced ? traced->stackTrace : "");
}

}  // namespace kivo
