// The two image formats of the game: SVG in, PNG out. Neither needs a window.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace kivo {

// The drawing `width` pixels wide; the height follows from its proportions, rounded up.
Bitmap RasteriseSvg(std::string_view svg, int width);

enum class PngChannels { Rgba, Rgb };  // with Rgb the alpha is dropped, not blended

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path, PngChannels channels = PngChannels::Rgba);

}  // namespace kivo
