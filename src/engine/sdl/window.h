// The portrait window that stands in for the phone, and the loop that runs an engine in it.
#pragma once

#include <optional>
#include <string>

#include "engine/sdl/first_place.h"
#include "engine/sdl/window_input.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace kivo {

class Engine;
class RealTimeHost;
namespace OutsideEndings {
class ShutDownOnDisplayLoss;
}

class Window {
 public:
  // Without a size, the phone's at its own size, or smaller where the desktop is. Throws when there is no display.
  Window(const std::string& title, std::optional<Vec2i> size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  Letterbox Layout() const;
  void SetIcon(const std::string& svgFile);
  void ShowError(const std::string& message) const;  // waits for the player

  // Returns when the window is closed, the process is told to end, or the game asks to quit.
  void Run(Engine& engine);

 private:
  bool FitToTheFrame();
  void HandleEvents(Engine& engine, RealTimeHost& host, const OutsideEndings::ShutDownOnDisplayLoss& saveOnDisplayLoss);
  static void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine, RealTimeHost& host);

  SDL_Window* window_ = nullptr;
  // Where the window may go without a size asked for. Once it is shown, the game never moves or resizes it on its own.
  std::optional<ScreenArea> room_;
};

}  // namespace kivo
