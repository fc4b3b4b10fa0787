// The endings that come from outside the game, besides SDL's SIGINT and SIGTERM: a closed terminal's hang-up, a
// closed output, and the display going away. None may cost what was played since the last save.
#pragma once

struct SDL_Window;

namespace kivo {

class Engine;

namespace OutsideEndings {

// First thing in a program of the game, before anything opens a file. A standard stream that the program was started
// without is opened on /dev/null: else the first file opened would take its number, and the log would be written into
// the data folder's lock or the display's connection. And a write to an output whose reader has gone, such as the
// log's through a pipe that ended, fails where it would end the process. A signal that the parent set to be ignored
// stays ignored.
void OutlastClosedOutput();

// Once the video has started: installs the handlers. A hang-up that the parent set to be ignored, as nohup does,
// stays ignored, as SDL leaves its own.
void Catch();

// A hang-up was received. The handler only marks it; the window's loop asks the engine to quit, and the quit saves.
bool HungUp();

// While one lives, a lost display shuts the engine down, which saves, before the display library ends the process.
// Only for the thread that owns the engine, and only where a frame is not half done: the display library finds its
// loss in the window's calls between frames and in drawing, which changes nothing. A request that the display refuses
// is logged and the game goes on, but where it finds `window` destroyed by another client, the engine is asked to
// quit, as when the window is closed; from then on the errors that name the window are ignored, its destruction's
// included, which must be waited for before the video ends.
class ShutDownOnDisplayLoss {
 public:
  ShutDownOnDisplayLoss(Engine& engine, SDL_Window* window);
  ShutDownOnDisplayLoss(const ShutDownOnDisplayLoss&) = delete;
  ShutDownOnDisplayLoss& operator=(const ShutDownOnDisplayLoss&) = delete;
  ~ShutDownOnDisplayLoss();
};

}  // namespace OutsideEndings
}  // namespace kivo
