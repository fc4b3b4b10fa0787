/*
 * Turns SDL surfaces into RGBA bitmaps, frees them for their owning pointer, and throws SDL's last
 * error as an exception.
 */
#include "engine/sdl/surface.h"

#include <SDL.h>

#include "core/error.h"

namespace kivo {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap ToBitmap(SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  // Both pitches count bytes: the source's may include padding, while the bitmap's rows are
  // packed.
  if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.Data(), surface.w * static_cast<int>(sizeof(Pixel))) != 0) {
    ThrowSdlError("convert pixels");
  }
  return bitmap;
}

void ThrowSdlError(std::string_view attempt) { throw Error("Could not {}: {}", attempt, SDL_GetError()); }

}  // namespace kivo
