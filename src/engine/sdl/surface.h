// Shared by the files of this folder: ownership of SDL surfaces, and SDL's failures as exceptions.
#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/bitmap.h"

struct SDL_Surface;

namespace kivo {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap ToBitmap(SDL_Surface& surface);

// Throws "Could not <attempt>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view attempt);

}  // namespace kivo
