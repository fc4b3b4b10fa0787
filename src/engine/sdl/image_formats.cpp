#include "engine/sdl/image_formats.h"

#include <SDL_image.h>

#include "engine/sdl/surface.h"

namespace kivo {

Bitmap RasteriseSvg(std::string_view svg, int width) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) ThrowSdlError("read an SVG drawing");
  const SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, 0));
  SDL_RWclose(source);
  if (!surface) ThrowSdlError("rasterise an SVG drawing");
  return ToBitmap(*surface);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path, PngChannels channels) {
  // SDL has no surface of constant pixels; saving only reads them.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), bitmap.Width(),
                                                        bitmap.Height(), 32, bitmap.Width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  // A surface without alpha is saved as a PNG without it.
  if (surface && channels == PngChannels::Rgb)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) ThrowSdlError("save " + path.string());
}

}  // namespace kivo
