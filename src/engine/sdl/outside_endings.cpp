// Xlib's names are macros and global types that clash with the engine's, so it is included here alone.
#include "engine/sdl/outside_endings.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/error.h"
#include "core/log.h"
#include "engine/object/engine.h"

namespace kivo::OutsideEndings {
namespace {

volatile std::sig_atomic_t hungUp = 0;

void OnHangUp(int /*signal*/) { hungUp = 1; }

Engine* engineToShutDown = nullptr;
XIOErrorHandler libraryOnDisplayLost = nullptr;

// Must not return into Xlib as if it could go on: Xlib's own handler, which says what was lost, ends the process.
int OnDisplayLost(Display* display) {
  if (Engine* const engine = std::exchange(engineToShutDown, nullptr)) {
    Log::Warning("The display went away: the game saves and ends");
    Guarded("ending as the display went away", [&] { engine->ShutDown(); });
  }
  if (libraryOnDisplayLost) libraryOnDisplayLost(display);
  std::exit(EXIT_FAILURE);
}

}  // namespace

void Catch() {
  std::signal(SIGHUP, OnHangUp);
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
  if (const XIOErrorHandler previous = XSetIOErrorHandler(OnDisplayLost); previous != OnDisplayLost)
    libraryOnDisplayLost = previous;
}

bool HungUp() { return hungUp != 0; }

ShutDownOnDisplayLoss::ShutDownOnDisplayLoss(Engine& engine) { engineToShutDown = &engine; }

ShutDownOnDisplayLoss::~ShutDownOnDisplayLoss() { engineToShutDown = nullptr; }

}  // namespace kivo::OutsideEndings
