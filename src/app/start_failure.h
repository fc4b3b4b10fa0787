// What the player learns of a start that failed before the game's window could say it.
#pragma once

#include <string>

namespace kivo {

// On standard error, and in a message box wherever a display can be opened: a game started from the desktop's menu
// has nobody reading its standard error.
void ReportStartFailure(const std::string& message);

}  // namespace kivo
