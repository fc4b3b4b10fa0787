// One picture as a graphics device wants it: textured quads in drawing order, in as few batches as the order allows.
#pragma once

#include <array>
#include <vector>

#include "engine/draw/bitmap.h"

namespace kivo {

struct Vertex {
  float x, y;  // pixels from the top left
  Pixel color;
  float u, v;
};

// Corners in order around the edge. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

struct DrawList {
  // A run of quads that share an atlas page and a clip: one draw call.
  struct Batch {
    int page;
    PixelRect clip;
    int quadCount;
  };

  // Starts a new picture in the memory of the last one.
  void Reset(int newWidth, int newHeight, Pixel newBackground) {
    width = newWidth;
    height = newHeight;
    background = newBackground;
    quads.clear();
    batches.clear();
  }

  void Add(const Quad& quad, int page, const PixelRect& clip) {
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip)
      batches.push_back({page, clip, 0});
    ++batches.back().quadCount;
    quads.push_back(quad);
  }

  int width = 0;
  int height = 0;
  Pixel background;
  std::vector<Quad> quads;
  std::vector<Batch> batches;
};

}  // namespace kivo
