#include "devtools/snapshot/screenshot_snapshot.h"

#include "core/files.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/sdl/image_formats.h"

namespace kivo {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

}  // namespace

std::future<std::string> ScreenshotSnapshot::Take() {
  const std::vector<Camera*>& cameras = Camera::AllEnabled();
  if (cameras.empty()) throw Error("No camera is active");

  Bitmap strip(kWidth * static_cast<int>(cameras.size()), kHeight);
  for (int left = 0; const Camera* camera : cameras) {
    const Bitmap picture = Renderer::Current().RenderCamera(*camera, {kWidth, kHeight});
    for (int y = 0; y < kHeight; ++y) std::copy_n(&picture.At(0, y), kWidth, &strip.At(left, y));
    left += kWidth;
  }

  const TemporaryFolder folder;
  SavePng(strip, folder.Path() / FileName(), PngChannels::Rgb);
  return Completed(ReadFile(folder.Path() / FileName()).value());
}

}  // namespace kivo
