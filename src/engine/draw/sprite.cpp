/*
 * Loads vector sprites by name and wraps bitmaps made at run time, both as constant data shared
 * between handles. Load relies on Find, which keeps what it has read in the SpriteLibrary. FromSvg
 * takes the size and borders from the root tag alone, and the drawing becomes pixels only in
 * Rasterise. Data without pixels is what marks a sprite as a vector drawing.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <unordered_map>

#include "core/json.h"
#include "core/string_utils.h"
#include "engine/draw/bitmap.h"
#include "engine/object/resources.h"
#include "engine/sdl/image_formats.h"

namespace kivo {
namespace {

struct SpriteLibrary {
  // Holds a handle to each sprite that Find has read, so their data stays alive as long as the
  // library.
  std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>> loaded;
  uint32_t lastId = 0;
};

// The numbers in an attribute of the root element; none when it is absent or holds anything else.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
  // Without a root tag find gives npos, and substr would throw on it; the min makes the view empty
  // instead.
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  const std::string opening = fmt::format("{}=\"", attribute);
  const size_t start = root.find(opening);
  if (start == std::string_view::npos) return {};
  const std::string_view value = root.substr(start + opening.size());
  std::vector<float> numbers;
  for (const std::string_view word : Split(value.substr(0, value.find('"')), ' ')) {
    const std::optional<double> number = ParseDouble(word);
    // One bad word discards the whole list, so callers need only check the count.
    if (!number) return {};
    numbers.push_back(static_cast<float>(*number));
  }
  return numbers;
}

}  // namespace

struct Sprite::Data {
  std::string name;
  Vec2 size;
  Slices borders;
  std::string svg;
  Bitmap pixels;
  // Both factories leave the id out, so this initialiser runs for each new sprite, and ids start
  // at 1.
  uint32_t id = ++Singleton<SpriteLibrary>().lastId;
};

Sprite::Sprite(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Sprite Sprite::Load(std::string_view name) {
  if (Sprite sprite = Find(name)) return sprite;
  throw Error("there is no sprite '{}'", name);
}

Sprite Sprite::Find(std::string_view name) {
  auto& loaded = Singleton<SpriteLibrary>().loaded;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
  // "Effects#Leaf" becomes SpriteAtlases/Effects/Leaf. A name without exactly one '#' gives an
  // empty sprite before any lookup.
  if (std::ranges::count(name, '#') != 1) return {};
  std::optional<std::string> svg = Resources::FindText("SpriteAtlases/" + ReplaceAll(name, "#", "/"), ".svg");
  // A miss is not remembered, so the next call looks for the file again.
  if (!svg) return {};
  // The right side of an assignment is evaluated first, so when FromSvg throws, no empty sprite is
  // left in the map.
  return loaded[std::string(name)] = FromSvg(name, std::move(*svg));
}

Sprite Sprite::FromJson(const Json& json) {
  return json.IsNull() || json.AsString().empty() ? Sprite() : Load(json.AsString());
}

Sprite Sprite::FromSvg(std::string_view name, std::string svg) {
  const std::vector<float> box = RootNumbers(svg, "viewBox");
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw Error(R"(the sprite '{}' needs a viewBox="0 0 W H")", name);
  Slices borders;
  // RootNumbers gives nothing for an absent attribute and for a malformed one. This search tells
  // them apart, so that a bad data-slice is reported and not taken for no borders.
  if (svg.find("data-slice") != std::string::npos) {
    const std::vector<float> slice = RootNumbers(svg, "data-slice");
    if (slice.size() != 4 || std::ranges::min(slice) < 0 || slice[0] + slice[2] > box[2] ||
        slice[1] + slice[3] > box[3]) {
      throw Error(R"(the sprite '{}' needs a data-slice="left top right bottom" that fits its size)", name);
    }
    borders = {slice[0], slice[1], slice[2], slice[3]};
  }
  return Sprite({.name = std::string(name), .size = {box[2], box[3]}, .borders = borders, .svg = std::move(svg)});
}

Sprite Sprite::FromPixels(std::string name, Bitmap pixels) {
  if (pixels.Empty()) throw Error("the picture '{}' has no pixels", name);
  // Measured before the bitmap is moved away below.
  const Vec2 size(pixels.Width(), pixels.Height());
  return Sprite({.name = std::move(name), .size = size, .pixels = std::move(pixels)});
}

const Sprite::Data& Sprite::Get() const {
  if (!data_) throw Error("an empty sprite was used");
  return *data_;
}

const std::string& Sprite::Name() const { return Get().name; }
Vec2 Sprite::Size() const { return Get().size; }
const Slices& Sprite::Borders() const { return Get().borders; }
bool Sprite::IsVector() const { return Get().pixels.Empty(); }
uint32_t Sprite::Id() const { return Get().id; }

Vec2i Sprite::RasterSize(float scale) const {
  // IsVector throws on an empty sprite, so data_ can be used directly from here on.
  if (!IsVector()) return {data_->pixels.Width(), data_->pixels.Height()};
  const Vec2 size = data_->size;
  // The height follows from the rounded width, not from the scale: 100 x 50 at 0.33 gives a width
  // of 33, and 16.5 is cut to 16. The small addition keeps a whole height from dropping a row
  // through float error.
  const int width = std::max(RoundToInt(size.x * scale), 1);
  // A last row that the drawing only partly covers would show as a seam under a stretched or tiled sprite.
  return {width, std::max(FloorToInt(width * size.y / size.x + 0.01f), 1)};
}

Bitmap Sprite::Rasterise(float scale) const {
  if (!IsVector()) return data_->pixels;
  const Vec2i size = RasterSize(scale);
  // Cut to the height that RasterSize reports, so the bitmap and the announced size agree.
  return RasteriseSvg(data_->svg, size.x).Cut({0, 0, size.x, size.y});
}

}  // namespace kivo
