/*
 * Turns draw lists into SDL geometry, either on a window or in a texture that is read back. Upload
 * fills the atlas pages, which batches name by index, so a page must be uploaded before a list
 * that draws from it. Present and Capture differ in how they prepare the target and share
 * DrawBatches for the quads. SDL failures while setting up, uploading or capturing are thrown.
 */
#include "engine/sdl/graphics_device.h"

#include <SDL.h>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/sdl/surface.h"

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps some memory in its globals, which would look leaked once it is unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace kivo {
namespace {

constexpr Pixel kLetterbox = {0x2E, 0x1D, 0x16, 0xFF};
constexpr int kPixelBytes = sizeof(Pixel);
constexpr int kIndicesPerQuad = 6;

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

// The hidden window holds one count of the video subsystem.
GraphicsDevice::Owned<SDL_Window> GraphicsDevice::OpenHiddenWindow() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority beats an SDL_VIDEODRIVER set in the environment. The hint is reset
  // straight after the start, also when that fails, so that a later start of video is not forced
  // off screen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) ThrowSdlError("start drawing off screen");
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
  if (!window) {
    // No handle owns the window yet, so its Deleter will not give back the count taken above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ThrowSdlError("open a hidden window");
  }
  return Owned<SDL_Window>(window);
}

// Runs only for the hidden window, since a caller's window is never put into an owning handle. The
// window goes before the subsystem it lives in.
void GraphicsDevice::Deleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
void GraphicsDevice::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void GraphicsDevice::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// Members are destroyed in reverse order: textures, then the renderer, then the hidden window.
// SDL_DestroyRenderer frees its textures itself, so `pages_` must stay declared after `renderer_`.
GraphicsDevice::GraphicsDevice(SDL_Window* window) : hiddenWindow_(window ? nullptr : OpenHiddenWindow()) {
  renderer_.reset(SDL_CreateRenderer(window ? window : hiddenWindow_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) ThrowSdlError("create a renderer");
  if (window) SDL_RenderSetVSync(renderer_.get(), 1);
}

void GraphicsDevice::Upload(const AtlasUpload& upload) {
  // Fills any gap, so that a page's number is its index: a first upload to page 2 creates pages 0,
  // 1 and 2.
  while (std::ssize(pages_) <= upload.page) {
    pages_.push_back(CreateTexture(SDL_TEXTUREACCESS_STATIC, Atlas::kPageSize, Atlas::kPageSize));
  }
  const SDL_Rect area = {upload.x, upload.y, upload.bitmap.Width(), upload.bitmap.Height()};
  if (SDL_UpdateTexture(pages_[upload.page].get(), &area, upload.bitmap.Data(), area.w * kPixelBytes) != 0) {
    ThrowSdlError("update an atlas page");
  }
}

void GraphicsDevice::Present(const DrawList& list, int x, int y) {
  SetColor(kLetterbox);
  SDL_RenderClear(renderer_.get());
  const SDL_Rect viewport = {x, y, list.width, list.height};
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  SetColor(list.background);
  // SDL_RenderClear ignores the viewport and would paint over the bars as well; a filled rectangle
  // stays inside it.
  SDL_RenderFillRect(renderer_.get(), nullptr);
  DrawBatches(list);
  SDL_RenderPresent(renderer_.get());
}

Bitmap GraphicsDevice::Capture(const DrawList& list) {
  // Destroying the target points the renderer back at its window.
  const Owned<SDL_Texture> target = CreateTexture(SDL_TEXTUREACCESS_TARGET, list.width, list.height);
  if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) ThrowSdlError("draw into a texture");
  SetColor(list.background);
  SDL_RenderClear(renderer_.get());
  DrawBatches(list);
  Bitmap picture(list.width, list.height);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(),
                           list.width * kPixelBytes) != 0) {
    ThrowSdlError("read the picture back");
  }
  // Blending onto a clear black background leaves colors multiplied by alpha: white at alpha 128
  // is read back as 128, 128, 128, 128, and must become 255, 255, 255, 128.
  picture.Unpremultiply();
  return picture;
}

GraphicsDevice::Owned<SDL_Texture> GraphicsDevice::CreateTexture(int access, int width, int height) {
  Owned<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (!texture) ThrowSdlError("create a texture");
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void GraphicsDevice::SetColor(Pixel color) {
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
}

void GraphicsDevice::DrawBatches(const DrawList& list) {
  // The indices only grow, from the first quad not covered so far. Quad 1 adds 4, 5, 6, 4, 6, 7.
  for (auto quad = static_cast<int>(indices_.size() / kIndicesPerQuad); quad < std::ssize(list.quads); ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
  }
  const Quad* quads = list.quads.data();
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const Vertex& first = quads->front();
    // The vertices start at the batch's own first quad, so its indices count from 0. SDL reads x
    // with y, and u with v, as neighbouring floats, and the color as four bytes; Vertex must keep
    // that layout.
    SDL_RenderGeometryRaw(renderer_.get(), pages_.at(batch.page).get(), &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u, sizeof(Vertex),
                          batch.quadCount * 4, indices_.data(), batch.quadCount * kIndicesPerQuad, sizeof(int));
    // Batches hold no start of their own, so they must cover the quads in order and without gaps.
    quads += batch.quadCount;
  }
  // A clip left set would cut off the background fill of the next Present.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

}  // namespace kivo
