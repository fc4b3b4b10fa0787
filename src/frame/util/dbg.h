// The game's logger. Each line carries the frame and the calling class: "[120] [SaveService]Disk full".
// Information lines are off until SetLoggable turns them on; warnings and errors always print.
#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <string_view>

namespace kivo {

namespace StringLoggingExtensions {
// `colorCode` is hexadecimal digits without the '#'.
std::string Colored(std::string_view message, std::string_view colorCode);
}  // namespace StringLoggingExtensions

namespace Dbg {

using Caller = std::source_location;

bool IsLoggable();
void SetLoggable(bool isLoggable);

void Log(std::string_view message, std::string_view color = {}, Caller caller = Caller::current());
void LogWarning(std::string_view message, Caller caller = Caller::current());
void LogError(std::string_view message, Caller caller = Caller::current());

// For work that belongs to no frame: these write -1 for the frame number.
void LogAsync(std::string_view message, std::string_view color = {}, Caller caller = Caller::current());
void LogWarningAsync(std::string_view message, Caller caller = Caller::current());
void LogErrorAsync(std::string_view message, Caller caller = Caller::current());

}  // namespace Dbg
}  // namespace kivo
