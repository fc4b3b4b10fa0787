// The endings that come from outside the game, besides SDL's SIGINT and SIGTERM: a closed terminal's hang-up, and
// the display going away. Neither may cost what was played since the last save.
#pragma once

namespace kivo {

class Engine;

namespace OutsideEndings {

// Once the video has started: installs the handlers.
void Catch();

// A hang-up was received. The handler only marks it; the window's loop asks the engine to quit, and the quit saves.
bool HungUp();

// While one lives, a lost display shuts the engine down, which saves, before the display library ends the process.
// Only for the thread that owns the engine, and only where a frame is not half done: the display library finds its
// loss in the window's calls between frames and in drawing, which changes nothing.
class ShutDownOnDisplayLoss {
 public:
  explicit ShutDownOnDisplayLoss(Engine& engine);
  ShutDownOnDisplayLoss(const ShutDownOnDisplayLoss&) = delete;
  ShutDownOnDisplayLoss& operator=(const ShutDownOnDisplayLoss&) = delete;
  ~ShutDownOnDisplayLoss();
};

}  // namespace OutsideEndings
}  // namespace kivo
