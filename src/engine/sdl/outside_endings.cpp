// Xlib's names are macros and global types that clash with the engine's, so it is included here alone.
#include "engine/sdl/outside_endings.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "core/error.h"
#include "core/log.h"
#include "engine/object/engine.h"
#include "engine/sdl/x11_window.h"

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
// While the graphics driver loads: the engine, and how to stop the helper that steps it meanwhile.
Engine* loadingEngine = nullptr;
std::function<void()> helperToStop;

// Must not return into Xlib as if it could go on. Ends by _Exit, not exit: the libraries' destructors would run while
// the graphics driver's threads may still draw, or while it makes the window's context, and crash there. The log is
// written unbuffered, and the save, where there is an engine, is written by its shut-down before this ends.
int OnDisplayLost(Display* /*display*/) {
  if (const std::function<void()> stop = std::exchange(helperToStop, nullptr)) stop();
  Engine* const playing = std::exchange(engineToShutDown, nullptr);
  Engine* const engine = playing ? playing : std::exchange(loadingEngine, nullptr);
  Log::Warning("The display went away: the game {}", engine ? "saves and ends" : "ends");
  if (engine) Guarded("ending as the display went away", [&] { engine->ShutDown(); });
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

Display* ownDisplay = nullptr;
::Window ownWindow = None;
bool ownWindowGone = false;
XErrorHandler libraryOnError = nullptr;

// The window that is watched, and whether the display told that it is gone.
void Watch(SDL_Window* window, bool gone) {
  const std::optional<X11Window> x11 = X11WindowOf(window);
  ownDisplay = x11 ? x11->display : nullptr;
  ownWindow = x11 ? x11->window : None;
  ownWindowGone = gone && ownWindow != None;
}

void TellGone(std::string_view how) {
  ownWindowGone = true;
  Log::Warning("Another program destroyed the window{}: the game saves and ends", how);
  engineToShutDown->RequestQuit();
}

// Xlib's own handler would end the process unsaved. Once the window is gone, what the game still asks of it until it
// has ended fails too, and says nothing new.
int OnError(Display* display, XErrorEvent* error) {
  if (ownWindowGone && error->resourceid == ownWindow) return 0;
  if (!engineToShutDown) return libraryOnError ? libraryOnError(display, error) : 0;
  char what[256];
  XGetErrorText(display, error->error_code, what, sizeof what);
  if (error->resourceid == ownWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    TellGone(fmt::format(" ({})", what));
  } else {
    Log::Warning("The display refused request {}.{} ({}): the game goes on", error->request_code, error->minor_code,
                 what);
  }
  return 0;
}

bool IsOwnDestruction(const XEvent& event) {
  return event.type == DestroyNotify && event.xdestroywindow.window == ownWindow;
}

// Looks at the events that Xlib has read and SDL not yet, and takes none of them.
Bool NoteOwnDestruction(Display* /*display*/, XEvent* event, XPointer found) {
  if (IsOwnDestruction(*event)) *reinterpret_cast<bool*>(found) = true;
  return False;
}

}  // namespace

void OutlastClosedOutput() {
  OpenClosedStandardStreams();
  CatchUnlessIgnored(SIGPIPE, OnClosedOutput);
}

void CatchDisplayErrors() {
  if (const XErrorHandler previous = XSetErrorHandler(OnError); previous != OnError) libraryOnError = previous;
  XSetIOErrorHandler(OnDisplayLost);
}

void Catch() {
  CatchUnlessIgnored(SIGHUP, OnHangUp);
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") XSetIOErrorHandler(OnDisplayLost);
}

bool HungUp() { return hungUp != 0; }

ShutDownOnDisplayLoss::ShutDownOnDisplayLoss(Engine& engine, SDL_Window* window) {
  engineToShutDown = &engine;
  Watch(window, Destroyed(window));
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

ShutDownOnDisplayLoss::~ShutDownOnDisplayLoss() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  engineToShutDown = nullptr;
}

bool ShutDownOnDisplayLoss::WindowGone() const {
  if (ownWindowGone || ownWindow == None) return ownWindowGone;
  XSync(ownDisplay, False);  // the errors come to the handler, the events into Xlib's queue
  bool destroyed = false;
  XEvent event;
  XCheckIfEvent(ownDisplay, &event, NoteOwnDestruction, reinterpret_cast<XPointer>(&destroyed));
  if (destroyed && !ownWindowGone) TellGone("");
  return ownWindowGone;
}

void ShutDownOnDisplayLoss::Notice(const SDL_Event& event) const {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11 || ownWindowGone) return;
  if (IsOwnDestruction(event.syswm.msg->msg.x11.event)) TellGone("");
}

ShutDownOnDisplayLossWhileLoading::ShutDownOnDisplayLossWhileLoading(Engine& engine, std::function<void()> stopHelper) {
  loadingEngine = &engine;
  helperToStop = std::move(stopHelper);
}

ShutDownOnDisplayLossWhileLoading::~ShutDownOnDisplayLossWhileLoading() {
  helperToStop = nullptr;
  loadingEngine = nullptr;
}

bool Destroyed(SDL_Window* window) {
  const std::optional<X11Window> x11 = X11WindowOf(window);
  return ownWindowGone && x11 && x11->window == ownWindow;
}

void NoteDestroyed(SDL_Window* window) { Watch(window, true); }

}  // namespace kivo::OutsideEndings
