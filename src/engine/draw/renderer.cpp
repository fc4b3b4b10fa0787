/*
 * Has queue_ turn objects into draw lists and gives these to device_, to be shown in the window or
 * captured as a bitmap. Each list passes through Uploaded first, so that the atlas uploads reach
 * the device before the list is drawn.
 */
#include "engine/draw/renderer.h"

#include "core/error.h"
#include "core/singleton.h"
#include "engine/object/screen.h"
#include "engine/sdl/image_formats.h"

namespace kivo {
namespace {

struct Renderers {
  Ref<Renderer> current;
  std::unique_ptr<Renderer> offscreen;
};

}  // namespace

Renderer::Renderer(SDL_Window* window) : Renderer(GraphicsDevice(window)) {}

Renderer::Renderer(GraphicsDevice device) : device_(std::move(device)) { Singleton<Renderers>().current = this; }

Renderer& Renderer::Current() {
  Renderers& renderers = Singleton<Renderers>();
  // The constructor registers the new renderer as current, which is why the return below finds it.
  if (!renderers.current) renderers.offscreen = std::make_unique<Renderer>(nullptr);
  return *renderers.current;
}

void Renderer::DrawFrame(const PixelRect& viewport) {
  device_.Present(Uploaded(queue_.ListScreen({viewport.width, viewport.height})), viewport.x, viewport.y);
}

Bitmap Renderer::Screenshot(Vec2i pixels) { return device_.Capture(Uploaded(queue_.ListScreen(pixels))); }

Bitmap Renderer::RenderCamera(const Camera& camera, Vec2i pixels) {
  return device_.Capture(Uploaded(queue_.ListCamera(camera, pixels)));
}

Bitmap Renderer::RenderObject(const Object& root, const Rect& view, Vec2i pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) throw Error("A picture cannot be {} x {} pixels", pixels.x, pixels.y);
  return device_.Capture(Uploaded(queue_.ListObject(root, view, pixels)));
}

// The list is an argument, so it has been built, and its uploads queued, before this body reads
// them. Clearing them keeps the next list from sending them again.
const DrawList& Renderer::Uploaded(const DrawList& list) {
  for (const AtlasUpload& upload : queue_.Uploads()) device_.Upload(upload);
  queue_.Uploads().clear();
  return list;
}

void SaveScreenshot(const std::filesystem::path& path, std::optional<Vec2i> pixels) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  SavePng(Renderer::Current().Screenshot(pixels.value_or(Singleton<Screen>().Size())), path);
}

}  // namespace kivo
