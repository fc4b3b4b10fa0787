// The log stream. Messages go to standard error and to whoever listens. Main thread only.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "core/signal.h"

namespace kivo {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
  LogLevel level;
  std::string text;
  std::string trace;  // for an exception, what was running when it was caught
};

// Singleton<LogStream>().
struct LogStream {
  Signal<const LogMessage&> received;  // a handler may log: its message is delivered after the present one
  bool echo = true;                    // whether to print as well
};

namespace Log {

void Write(LogLevel level, std::string text, std::string trace = {});
void Exception(const std::exception& exception, std::string where);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

// Calls `function`; an exception ends only that call and is logged. Returns whether it ran to its end.
template <class Function>
bool Guarded(const char* where, Function&& function) {
  try {
    function();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception, where);
    return false;
  }
}

}  // namespace kivo
