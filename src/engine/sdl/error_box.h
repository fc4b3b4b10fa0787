// A message for the player when the game has no window of its own to say it in.
#pragma once

#include <string>

namespace kivo {

// Shows the message in a box of its own and waits for the player to close it. Needs no window and no started video;
// does nothing where no display can be opened, or where the game was told to run without one.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace kivo
