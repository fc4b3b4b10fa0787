#include "engine/sdl/error_box.h"

#include <SDL.h>

#include <string_view>

namespace kivo {

void ShowErrorBox(const std::string& title, const std::string& message) {
  // SDL would otherwise try every kind of display it knows, whichever driver was asked for.
  const char* const driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace kivo
