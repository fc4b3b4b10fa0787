// The X11 side of an SDL window. Only for the files that include Xlib alone, since its names are macros and global
// types that clash with the engine's.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

namespace kivo {

struct X11Window {
  Display* display;
  ::Window window;
};

// Nothing where the window is not on an X11 display.
inline std::optional<X11Window> X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return X11Window{info.info.x11.display, info.info.x11.window};
}

}  // namespace kivo
