// Draws draw lists with SDL's renderer, into a window or into memory, and holds the atlas pages as textures.
#pragma once

#include <memory>
#include <vector>

#include "engine/draw/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace kivo {

struct AtlasUpload;
struct DrawList;

class GraphicsDevice {
 public:
  // The window must outlive the device. With none, the device makes a hidden one, which needs no display.
  explicit GraphicsDevice(SDL_Window* window);

  void Upload(const AtlasUpload& upload);
  // Shows the list with its top left at (x, y) of the window, and bars around it.
  void Present(const DrawList& list, int x, int y);
  Bitmap Capture(const DrawList& list);

 private:
  struct Deleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };
  template <class T>
  using Owned = std::unique_ptr<T, Deleter>;

  static Owned<SDL_Window> OpenHiddenWindow();
  Owned<SDL_Texture> CreateTexture(int access, int width, int height);
  void SetColor(Pixel color);
  void DrawBatches(const DrawList& list);

  Owned<SDL_Window> hiddenWindow_;
  Owned<SDL_Renderer> renderer_;
  std::vector<Owned<SDL_Texture>> pages_;
  std::vector<int> indices_;  // two triangles a quad, the same for every batch
};

}  // namespace kivo
