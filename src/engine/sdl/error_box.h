// A message for the player when the game has no window of its own to say it in.
#pragma once

#include <string>
#include <string_view>

namespace kivo {

// A message box breaks lines only where the text does, so a long path would run off a small screen: so many
// characters are about 430 pixels in its font.
inline constexpr size_t kBoxLineLength = 60;

// The text with its lines broken to at most `width` characters: at blanks, and inside a word too long for a line of its
// own after its last "/" that fits, else where the line is full.
std::string BreakLines(std::string_view text, size_t width);

// Shows the message in a box of its own and waits for the player to close it. Needs no window and no started video;
// does nothing where no display can be opened, or where the game was told to run without one.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace kivo
