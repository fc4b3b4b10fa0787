/*
 * Measures, copies and recolours pixels held in one row-by-row array. Cut makes a new bitmap,
 * while BleedColors and Unpremultiply change the pixels in place.
 */
#include "engine/draw/bitmap.h"

#include <algorithm>

namespace kivo {
namespace {

// The colour of the most opaque pixel around (x, y), fully transparent.
Pixel ColorAround(const Bitmap& bitmap, int x, int y) {
  Pixel best = bitmap.At(x, y);
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.Height() - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.Width() - 1); ++column) {
      if (bitmap.At(column, row).a > best.a) best = bitmap.At(column, row);
    }
  }
  // BleedColors writes its results into the bitmap it is still reading. With zero alpha, a filled
  // pixel is never picked as a source, so colours spread by one pixel only.
  best.a = 0;
  return best;
}

}  // namespace

PixelRect Bitmap::InkBounds() const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Bitmap::Cut(PixelRect area) const {
  Bitmap cut(area.width, area.height);
  // Without pixels there is no edge to repeat, so the cut stays transparent.
  if (Empty()) return cut;
  for (int y = 0; y < area.height; ++y) {
    const Pixel* row = &At(0, std::clamp(area.y + y, 0, height_ - 1));
    for (int x = 0; x < area.width; ++x) cut.At(x, y) = row[std::clamp(area.x + x, 0, width_ - 1)];
  }
  return cut;
}

void Bitmap::BleedColors() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) At(x, y) = ColorAround(*this, x, y);
    }
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : pixels_) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap holds a channel
    // that was larger than its alpha.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
  }
}

}  // namespace kivo
