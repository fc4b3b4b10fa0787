// Xlib's names are macros and global types that clash with the engine's, so it is included here alone.
#include "engine/sdl/outside_endings.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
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

// Ignores a closed output by a handler rather than SIG_IGN, which the programs that the game starts would inherit.
void OnClosedOutput(int /*signal*/) {}

// A signal that the parent set to be ignored stays ignored, as SDL leaves its SIGINT and SIGTERM.
void CatchUnlessIgnored(int signal, void (*handler)(int)) {
  struct sigaction action {};
  if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
  action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Open ones, even on a file that cannot be written, are left as they are: the parent chose them.
void OpenClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // It takes the lowest free number, the stream's, since those below are open by now. Not closed on exec, so that
    // the programs that the game starts get the streams too.
    open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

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

::Window ownWindow = None;
bool ownWindowGone = false;
XErrorHandler libraryOnError = nullptr;

// Xlib's own handler would end the process unsaved. Once the window is gone, what the game still asks of it until it
// has ended fails too, and says nothing new.
int OnError(Display* display, XErrorEvent* error) {
  if (ownWindowGone && error->resourceid == ownWindow) return 0;
  Engine* const engine = engineToShutDown;
  if (!engine) return libraryOnError ? libraryOnError(display, error) : 0;
  char what[256];
  XGetErrorText(display, error->error_code, what, sizeof what);
  if (error->resourceid == ownWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    ownWindowGone = true;
    Log::Warning("Another program destroyed the window ({}): the game saves and ends", what);
    engine->RequestQuit();
  } else {
    Log::Warning("The display refused request {}.{} ({}): the game goes on", error->request_code, error->minor_code,
                 what);
  }
  return 0;
}

}  // namespace

void OutlastClosedOutput() {
  OpenClosedStandardStreams();
  CatchUnlessIgnored(SIGPIPE, OnClosedOutput);
}

void Catch() {
  CatchUnlessIgnored(SIGHUP, OnHangUp);
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
  if (const XIOErrorHandler previous = XSetIOErrorHandler(OnDisplayLost); previous != OnDisplayLost)
    libraryOnDisplayLost = previous;
  if (const XErrorHandler previous = XSetErrorHandler(OnError); previous != OnError) libraryOnError = previous;
}

bool HungUp() { return hungUp != 0; }

ShutDownOnDisplayLoss::ShutDownOnDisplayLoss(Engine& engine, SDL_Window* window) {
  engineToShutDown = &engine;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ownWindow = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : None;
  ownWindowGone = false;
}

ShutDownOnDisplayLoss::~ShutDownOnDisplayLoss() { engineToShutDown = nullptr; }

}  // namespace kivo::OutsideEndings
