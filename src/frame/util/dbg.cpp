/*
 * Builds a log line from a frame number, a class name cut out of the caller's signature and the
 * message, then hands it to Log::Write. The public functions differ in level, in whether they read
 * the frame counter and in whether they ask the switch first. They pass the caller's location on,
 * since taking it in Write would name this code instead.
 */
#include "frame/util/dbg.h"

#include "core/log.h"
#include "core/string_utils.h"
#include "engine/object/time.h"

namespace kivo {

std::string StringLoggingExtensions::Colored(std::string_view message, std::string_view colorCode) {
  return fmt::format("<color=#{}>{}</color>", colorCode, message);
}

namespace Dbg {
namespace {

constexpr int64_t kNoFrame = -1;

struct Switch {
  bool isLoggable = false;
};

// "void kivo::Pool<T>::Warm(int) [with T = int]" gives "Pool"; a function in no class or inner namespace gives "".
std::string ClassOf(Caller caller) {
  // In the example above the loop leaves "kivo::Pool::Warm": the space drops the return type
  // gathered so far, and text within angle brackets is skipped.
  std::string name;
  int depth = 0;
  for (const char c : ReplaceAll(caller.function_name(), "{anonymous}::", "")) {
    if (c == '(' && depth == 0) break;
    depth += (c == '<') - (c == '>');
    if (depth != 0 || c == '>') continue;
    c == ' ' ? name.clear() : name.push_back(c);
  }
  // Splitting at single colons leaves an empty piece inside each "::", so the class is third from
  // the end: kivo, empty, Pool, empty, Warm.
  const std::vector<std::string_view> scopes = Split(name, ':');
  const std::string_view scope = scopes.size() < 3 ? "" : scopes[scopes.size() - 3];
  return std::string(scope == "kivo" ? "" : scope);
}

void Write(LogLevel level, int64_t frame, std::string_view message, Caller caller, std::string_view color = {}) {
  const std::string line = fmt::format("[{}] [{}]{}", frame, ClassOf(caller), message);
  Log::Write(level, color.empty() ? line : StringLoggingExtensions::Colored(line, color));
}

}  // namespace

bool IsLoggable() {
  // A null pointer counts as off.
  const Switch* logging = FindSingleton<Switch>();
  return logging && logging->isLoggable;
}

void SetLoggable(bool isLoggable) { Singleton<Switch>().isLoggable = isLoggable; }

void Log(std::string_view message, std::string_view color, Caller caller) {
  if (IsLoggable()) Write(LogLevel::Info, Time::FrameCount(), message, caller, color);
}

void LogAsync(std::string_view message, std::string_view color, Caller caller) {
  if (IsLoggable()) Write(LogLevel::Info, kNoFrame, message, caller, color);
}

void LogWarning(std::string_view message, Caller caller) {
  Write(LogLevel::Warning, Time::FrameCount(), message, caller);
}
void LogError(std::string_view message, Caller caller) { Write(LogLevel::Error, Time::FrameCount(), message, caller); }
void LogWarningAsync(std::string_view message, Caller caller) { Write(LogLevel::Warning, kNoFrame, message, caller); }
void LogErrorAsync(std::string_view message, Caller caller) { Write(LogLevel::Error, kNoFrame, message, caller); }

}  // namespace Dbg
}  // namespace kivo
