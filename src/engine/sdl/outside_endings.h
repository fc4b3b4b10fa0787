// The endings that come from outside the game, besides SDL's SIGINT and SIGTERM: a closed terminal's hang-up, a
// closed output, and the display going away. None may cost what was played since the last save.
#pragma once

#include <functional>

struct SDL_Window;
union SDL_Event;

namespace kivo {

class Engine;

namespace OutsideEndings {

// First thing in a program of the game, before anything opens a file. A standard stream that the program was started
// without is opened on /dev/null: else the first file opened would take its number, and the log would be written into
// the data folder's lock or the display's connection. And a write to an output whose reader has gone, such as the
// log's through a pipe that ended, fails where it would end the process. A signal that the parent set to be ignored
// stays ignored.
void OutlastClosedOutput();

// Before the video starts: takes the display's errors and its loss from Xlib's own handlers, which would end the
// process, the latter by exit, whose libraries' destructors may run while the graphics driver's threads still draw.
// SDL keeps the error handler that it found, to pass its errors on to and to put back when its video ends, and reads
// its connections a last time after that. A display lost before a ShutDownOnDisplayLoss lives ends the game with 1
// and its own word, as at any other moment.
void CatchDisplayErrors();

// Once the video has started: installs the other handlers. A hang-up that the parent set to be ignored, as nohup does,
// stays ignored, as SDL leaves its own.
void Catch();

// A hang-up was received. The handler only marks it; the window's loop asks the engine to quit, and the quit saves.
bool HungUp();

// While one lives, a lost display shuts the engine down, which saves, before the display library ends the process.
// Only for the thread that owns the engine, and only where a frame is not half done: the display library finds its
// loss in the window's calls between frames and in drawing, which changes nothing. A request that the display refuses
// is logged and the game goes on, but where it finds `window` destroyed by another client, or the display tells of
// the destruction by its event, the engine is asked to quit, as when the window is closed.
class ShutDownOnDisplayLoss {
 public:
  ShutDownOnDisplayLoss(Engine& engine, SDL_Window* window);
  ShutDownOnDisplayLoss(const ShutDownOnDisplayLoss&) = delete;
  ShutDownOnDisplayLoss& operator=(const ShutDownOnDisplayLoss&) = delete;
  ~ShutDownOnDisplayLoss();

  // Before each frame is drawn: the graphics driver reads the size of a window that is gone in vain, and draws past
  // its memory. The display is asked first, since the error of what was drawn last comes only after later requests,
  // and the destruction's event may wait unread.
  bool WindowGone() const;
  // Each of SDL's events, among which are the display's own while one lives: a minimised game asks nothing of its
  // window, so only the destruction's event tells it that the window is gone.
  void Notice(const SDL_Event& event) const;
};

// While the main thread loads the graphics driver and the engine's first frames run on a helper: a lost display
// stops the helper by `stopHelper`, which returns once it has ended, so that the engine is the main thread's again and
// its shut-down saves before the process ends.
class ShutDownOnDisplayLossWhileLoading {
 public:
  ShutDownOnDisplayLossWhileLoading(Engine& engine, std::function<void()> stopHelper);
  ShutDownOnDisplayLossWhileLoading(const ShutDownOnDisplayLossWhileLoading&) = delete;
  ShutDownOnDisplayLossWhileLoading& operator=(const ShutDownOnDisplayLossWhileLoading&) = delete;
  ~ShutDownOnDisplayLossWhileLoading();
};

// Where another client destroyed `window`, as the display told while a ShutDownOnDisplayLoss watched it or as noted.
// From then on the errors that name it are ignored, since what the game still asks of it until it has ended fails too.
bool Destroyed(SDL_Window* window);
void NoteDestroyed(SDL_Window* window);

}  // namespace OutsideEndings
}  // namespace kivo
