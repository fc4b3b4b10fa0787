#include "engine/sdl/error_box.h"

#include <SDL.h>

#include <string_view>

#include "core/string_utils.h"

namespace kivo {
namespace {

// SDL's box breaks lines only where the text does, so a long path would run off a small screen.
constexpr size_t kLineLength = 60;

std::string BreakLines(const std::string& text) {
  std::string broken;
  size_t lineStart = 0;
  for (const std::string_view word : Split(text, ' ')) {
    if (broken.size() > lineStart) broken += broken.size() - lineStart + word.size() < kLineLength ? " " : "\n";
    if (broken.ends_with('\n')) lineStart = broken.size();
    broken += word;
  }
  return broken;
}

// SDL would otherwise try every kind of display it knows, whichever driver was asked for, and start a dialog program
// where there is none.
bool HasDisplay() {
  const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (!HasDisplay()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakLines(message).c_str(), nullptr);
}

}  // namespace kivo
