// Keeps rasterised sprites and glyphs together on shared pages, so that a whole frame draws in a few batches.
// Each is rasterised on first use, near the size it is shown at. Sizes come in steps of the square root of two, so a
// tweened scale meets a few steps once and reuses them afterwards. A sprite gets its place at once, but its pixels
// only when the uploads are asked for: the sprites new to a picture are then rasterised side by side on all cores.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/math.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"

namespace kivo {

struct AtlasRegion {
  int page = 0;
  Vec2 origin{};  // texture coordinates of the picture's lower left corner
  Vec2 span{};    // from there to its upper right corner
};

struct AtlasGlyph {
  AtlasRegion region;
  Rect box;  // in ems from the pen; without area for a blank
};

// Pixels that the graphics device has yet to copy onto a page.
struct AtlasUpload {
  int page, x, y;
  Bitmap bitmap;
};

class Atlas {
 public:
  static constexpr int kPageSize = 4096;

  // Call before each picture; regions stay valid until the next call. Once the pages have overflowed, everything is
  // dropped here, and what is still in view comes back as it is drawn.
  void BeginPicture();

  const AtlasRegion& RegionOf(const Sprite& sprite, float pixelsPerUnit);
  // With a `stroke` (in ems), the band along the glyph's contour.
  const AtlasGlyph& GlyphOf(char32_t code, float pixelsPerEm, float stroke);
  // White, fading out at its upper and lower edge: its middle is a plain colour, the whole an anti-aliased ribbon.
  const AtlasRegion& Stripe();

  // Rasterises what is still missing first.
  std::vector<AtlasUpload>& Uploads();

 private:
  // A row of pictures of similar height, filled from the left.
  struct Shelf {
    int page, y, height, used;
  };

  // A sprite whose pixels its upload still lacks.
  struct Pending {
    Sprite sprite;
    float scale;
    size_t upload;
  };

  AtlasRegion Add(const Bitmap& bitmap);
  AtlasRegion Place(int width, int height);
  void RasterisePending();
  Shelf& ShelfFor(int width, int height);
  int PageCount() const { return shelves_.empty() ? 0 : shelves_.back().page + 1; }

  std::unordered_map<uint64_t, AtlasRegion> regions_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::vector<Shelf> shelves_;
  std::vector<AtlasUpload> uploads_;
  std::vector<Pending> pending_;
  int pagesAllowed_ = 1;
  bool justDropped_ = false;
};

}  // namespace kivo
