#include "core/log.h"

#include <cstdio>
#include <deque>

#include "core/singleton.h"
#include "core/string_utils.h"
#include "core/type_name.h"

namespace kivo {
namespace {

// Bounds a handler that logs in answer to every message, its own included.
constexpr int kMaxChainedMessages = 64;

struct Backlog {
  std::deque<LogMessage> messages;
};

// A line that cannot be written, as to an output whose reader has gone, is lost: there is nowhere left to tell it.
void Print(const LogMessage& message) {
  const std::string line = fmt::format("{}: {}{}{}\n", ToLower(EnumName(message.level)), message.text,
                                       message.trace.empty() ? "" : "\n  in ", message.trace);
  std::fputs(line.c_str(), stderr);
}

void Deliver(LogStream& stream, LogMessage message) {
  std::deque<LogMessage>& backlog = Singleton<Backlog>().messages;
  backlog.push_back(std::move(message));
  if (backlog.size() > 1) return;
  for (int i = 0; i < kMaxChainedMessages && !backlog.empty(); ++i, backlog.pop_front()) {
    try {
      stream.received(backlog.front());
    } catch (const std::exception& exception) {
      Print({LogLevel::Exception, exception.what(), "a log handler"});
    }
  }
  backlog.clear();
}

}  // namespace

void Log::Write(LogLevel level, std::string text, std::string trace) {
  LogMessage message{level, std::move(text), std::move(trace)};
  LogStream* const stream = FindSingleton<LogStream>();
  if (!stream || stream->echo) Print(message);
  if (stream) Deliver(*stream, std::move(message));
}

void Log::Exception(const std::exception& exception, std::string where) {
  Write(LogLevel::Exception, exception.what(), std::move(where));
}

}  // namespace kivo
