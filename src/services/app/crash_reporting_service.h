// Tells the crash-reporting SDK who is playing and what went wrong. Of the exceptions in the engine's log it reports
// the first of a run and counts the others, which are usually its echoes.
#pragma once

#include <exception>
#include <string>

#include "core/error.h"
#include "core/ordered_map.h"
#include "core/value.h"
#include "frame/services/service.h"

namespace kivo {

class IUserService;
class SdkAppService;
struct LogMessage;

class IErrorReportingService {
 public:
  using Keys = OrderedMap<std::string, Value>;

  virtual ~IErrorReportingService() = default;

  // A breadcrumb: what led up to a later report.
  virtual void Log(const std::string& message, const Keys& keys = {}) = 0;

  // Both are reported as non-fatal, and logged as errors.
  virtual void Exception(const std::exception& exception, const Keys& keys = {}) = 0;
  virtual void Exception(const std::string& exception, const Keys& keys = {}) = 0;
};

class CrashReportingService final : public AbstractService, public IErrorReportingService {
 public:
  // An exception that knows where it came from.
  struct CustomException : Error {
    CustomException(const std::string& message, std::string stackTrace)
        : Error(message), stackTrace(std::move(stackTrace)) {}
    std::string stackTrace;
  };

  CrashReportingService(SdkAppService& sdkApp, IUserService& userService);

  void Log(const std::string& message, const Keys& keys = {}) override;
  void Exception(const std::exception& exception, const Keys& keys = {}) override;
  void Exception(const std::string& exception, const Keys& keys = {}) override;

  // A stack trace without the calls at its top that only made the report.
  static std::string CallersOf(std::string_view stackTrace);

 private:
  void OnSdkReady();
  void OnEngineLogMessage(const LogMessage& message);
  void SetKeys(const Keys& keys);

  // These reach the SDK only once it is ready.
  void SetCustomKeyInternal(const std::string& key, const Value& value);
  void LogInternal(const std::string& message);
  void ExceptionInternal(const std::exception& exception);

  SdkAppService& sdkApp_;
  IUserService& userService_;
  int noOfExceptions_ = 0;
};

}  // namespace kivo
