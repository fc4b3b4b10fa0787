#include "engine/sdl/error_box.h"

#include <SDL.h>

#include <string_view>
#include <utility>

#include "core/string_utils.h"

namespace kivo {
namespace {

// Where a word too long for a line of its own is cut: after its last "/" that fits, so that a path keeps its folders'
// names, else where the line is full, but never inside a character.
size_t CutOf(std::string_view word, size_t width) {
  const size_t slash = word.substr(0, width).rfind('/');
  if (slash != std::string_view::npos && slash > 0) return slash + 1;
  size_t cut = width;
  while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

// SDL would otherwise try every kind of display it knows, whichever driver was asked for, and start a dialog program
// where there is none.
bool HasDisplay() {
  const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::string BreakLines(std::string_view text, size_t width) {
  std::string broken;
  bool first = true;
  for (const std::string_view paragraph : Split(text, '\n')) {
    if (!std::exchange(first, false)) broken += '\n';
    size_t line = 0;  // the length of the last line
    for (std::string_view word : Split(paragraph, ' ')) {
      if (line > 0) {
        const bool fits = line + 1 + word.size() <= width;
        broken += fits ? ' ' : '\n';
        line = fits ? line + 1 : 0;
      }
      while (word.size() > width) {
        const size_t cut = CutOf(word, width);
        broken.append(word.substr(0, cut)) += '\n';
        word.remove_prefix(cut);
      }
      broken += word;
      line += word.size();
    }
  }
  return broken;
}

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (!HasDisplay()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakLines(message, kBoxLineLength).c_str(), nullptr);
}

}  // namespace kivo
