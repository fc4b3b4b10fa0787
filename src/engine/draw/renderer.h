// Turns the objects into pixels. Without a renderer nothing is walked, rasterised or drawn, and the game is the same.
#pragma once

#include <filesystem>

#include "core/ref.h"
#include "engine/draw/draw_queue.h"
#include "engine/sdl/graphics_device.h"

namespace kivo {

// Serves one Engine: make it after the engine, and let it go before the window.
class Renderer : public Tracked {
 public:
  // With no window it can only take pictures, and needs no display.
  explicit Renderer(SDL_Window* window);
  // On a device made beforehand, perhaps while the engine already ran.
  explicit Renderer(GraphicsDevice device);

  // The window's renderer; when there is none, one without a window, made on first use.
  static Renderer& Current();

  // Shows the frame in this part of the window, with bars around it. Waits for the display where it can.
  void DrawFrame(const PixelRect& viewport);
  // What the cameras see.
  Bitmap Screenshot(Vec2i pixels);
  // What one camera shows: its canvases, and for the main camera the world too. The picture holds its whole view.
  Bitmap RenderCamera(const Camera& camera, Vec2i pixels);
  // One object and its descendants on a transparent ground, with the part `view` of the world filling the picture.
  Bitmap RenderObject(const Object& root, const Rect& view, Vec2i pixels);

 private:
  const DrawList& Uploaded(const DrawList& list);

  GraphicsDevice device_;
  DrawQueue queue_;
};

// Writes a PNG, of the screen's size unless one is given, creating the folders on the way.
void SaveScreenshot(const std::filesystem::path& path, std::optional<Vec2i> pixels = {});

}  // namespace kivo
