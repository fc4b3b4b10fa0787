// Pixels in memory: what sprites and glyphs are rasterised into, and what a screenshot comes back as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kivo {

// A colour with straight (not premultiplied) alpha, in the byte order of textures and vertices.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Rows run from top to bottom.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }

  // The smallest rectangle around everything that is not fully transparent.
  PixelRect InkBounds() const;
  // A copy of `area`. Where it reaches past an edge, the edge's pixels repeat.
  Bitmap Cut(PixelRect area) const;
  // Gives transparent pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
  void BleedColors();
  // Drawing onto a transparent target leaves colours multiplied by alpha; this divides it out again.
  void Unpremultiply();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace kivo
