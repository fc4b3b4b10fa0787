#include "engine/draw/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <numbers>
#include <thread>

#include "core/error.h"
#include "core/scope_exit.h"
#include "core/singleton.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace kivo {
namespace {

constexpr int kPadding = 1;
constexpr int kShelfStep = 8;
constexpr uint64_t kStripeKey = 0;  // sprite ids start at 1

// Filtering down from 1.4 to 2 texels a pixel keeps edges crisp wherever they fall between pixels. Large pictures
// would pay too much for that.
constexpr float kOversampling = 1.4f;
constexpr float kOversampledUpTo = 300;  // pixels

constexpr float kSmallestRaster = 20;  // pixels, along the longer side or to the em
constexpr float kLargestSprite = 2048;
constexpr float kLargestGlyph = 500;
constexpr float kLargestSpriteScale = 4;

// The first step at or above `scale`, where step n is the square root of two to the power of n.
int StepOf(float scale) { return std::ilogb(scale * scale * 0.999f) + 1; }
float ScaleOf(int step) { return std::ldexp(step % 2 == 0 ? 1.f : std::numbers::sqrt2_v<float>, step >> 1); }

// How many pixels to rasterise for something shown `pixels` long.
float RasterLength(float pixels) {
  const float wanted = std::max(pixels, std::min(pixels, kOversampledUpTo) * kOversampling);
  return wanted > kSmallestRaster ? wanted : kSmallestRaster;  // also when it is not a number
}

// The padding repeats the edge, so that neighbours on the page never show through and tiles meet without a seam.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded = bitmap.Cut({-kPadding, -kPadding, bitmap.Width() + 2 * kPadding, bitmap.Height() + 2 * kPadding});
  padded.BleedColors();
  return padded;
}

// Calls `job` with 0 to count - 1, on as many threads as help, and throws the first exception any of them threw.
template <class Job>
void InParallel(size_t count, const Job& job) {
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureMutex;
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        const std::scoped_lock lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    const size_t helpers = std::min<size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)) - 1;
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void Atlas::BeginPicture() {
  // If one picture alone needs more pages, dropping them again would not help.
  if (justDropped_) pagesAllowed_ = std::max(PageCount(), 1);
  justDropped_ = PageCount() > pagesAllowed_;
  if (!justDropped_) return;
  regions_.clear();
  glyphs_.clear();
  shelves_.clear();
  uploads_.clear();
  pending_.clear();
}

std::vector<AtlasUpload>& Atlas::Uploads() {
  RasterisePending();
  return uploads_;
}

void Atlas::RasterisePending() {
  if (pending_.empty()) return;
  // A sprite that cannot be rasterised is reported once, and stays blank.
  const ScopeExit done([this] {
    pending_.clear();
    std::erase_if(uploads_, [](const AtlasUpload& upload) { return upload.bitmap.Empty(); });
  });
  InParallel(pending_.size(), [this](size_t i) {
    const Pending& pending = pending_[i];
    uploads_[pending.upload].bitmap = Padded(pending.sprite.Rasterise(pending.scale));
  });
}

const AtlasRegion& Atlas::RegionOf(const Sprite& sprite, float pixelsPerUnit) {
  const Vec2 size = sprite.Size();
  const float side = std::max(size.x, size.y);
  const float wanted = std::min({RasterLength(side * pixelsPerUnit), kLargestSprite, side * kLargestSpriteScale});
  const int step = sprite.IsVector() ? StepOf(wanted / side) : 0;
  const uint64_t key = uint64_t{sprite.Id()} << 8 | static_cast<uint8_t>(step);
  if (const auto found = regions_.find(key); found != regions_.end()) return found->second;
  const float scale = ScaleOf(step);
  const Vec2i pixels = sprite.RasterSize(scale);
  const AtlasRegion region = Place(pixels.x, pixels.y);
  pending_.push_back({sprite, scale, uploads_.size() - 1});
  return regions_[key] = region;
}

const AtlasGlyph& Atlas::GlyphOf(char32_t code, float pixelsPerEm, float stroke) {
  const auto size = static_cast<int>(ScaleOf(StepOf(std::min(RasterLength(pixelsPerEm), kLargestGlyph))));
  const auto em = static_cast<float>(size);
  const int band = stroke > 0 ? std::max(static_cast<int>(std::min(stroke, 1.f) * em + 0.5f), 1) : 0;
  const uint64_t key = uint64_t{code} << 32 | static_cast<uint32_t>(size << 16 | band);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const auto [bitmap, left, top] = Singleton<Font>().Face().Rasterise(code, size, band);
  if (bitmap.Empty()) return glyphs_[key];
  const Rect box = {Vec2(left, top - bitmap.Height()) / em, Vec2(left + bitmap.Width(), top) / em};
  return glyphs_[key] = {Add(bitmap), box};
}

const AtlasRegion& Atlas::Stripe() {
  if (const auto found = regions_.find(kStripeKey); found != regions_.end()) return found->second;
  Bitmap stripe(1, 14, {255, 255, 255, 255});
  stripe.At(0, 0).a = stripe.At(0, stripe.Height() - 1).a = 0;
  return regions_[kStripeKey] = Add(stripe);
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  const AtlasRegion region = Place(bitmap.Width(), bitmap.Height());
  uploads_.back().bitmap = Padded(bitmap);
  return region;
}

// Makes room for a picture of this size and its padding, with an upload yet without pixels.
AtlasRegion Atlas::Place(int width, int height) {
  Shelf& shelf = ShelfFor(width + 2 * kPadding, height + 2 * kPadding);
  const int x = shelf.used;
  shelf.used += width + 2 * kPadding;
  uploads_.push_back({shelf.page, x, shelf.y, {}});
  constexpr float kTexel = 1.f / kPageSize;
  return {shelf.page, Vec2(x + kPadding, shelf.y + kPadding + height) * kTexel, Vec2(width, -height) * kTexel};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  if (std::max(width, height) > kPageSize)
    throw Error("A picture of {} x {} does not fit an atlas page", width, height);
  const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= rounded && shelf.height <= rounded * 3 / 2 && shelf.used + width <= kPageSize) return shelf;
  }
  Shelf next = {0, 0, rounded, 0};
  if (!shelves_.empty()) {
    const Shelf& last = shelves_.back();
    const bool fits = last.y + last.height + rounded <= kPageSize;
    next.page = fits ? last.page : last.page + 1;
    next.y = fits ? last.y + last.height : 0;
  }
  return shelves_.emplace_back(next);
}

}  // namespace kivo
