// A handle on a picture: a vector drawing from the assets, or pixels rendered at run time. Cheap to copy; the default
// one is empty and draws nothing. Its measures are known at once, and nothing is rasterised until it is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/math.h"

namespace kivo {

class Bitmap;
class Json;

// The borders that keep their size when a sprite is stretched, in sprite units.
struct Slices {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Slices&) const = default;
};

class Sprite {
 public:
  // One sprite unit is one canvas unit in the interface, and this many make a unit of the world.
  static constexpr float kUnitsPerWorldUnit = 128;

  Sprite() = default;
  // "Atlas#Name" is SpriteAtlases/Atlas/Name.svg. When there is no such file, Load throws and Find gives an empty one.
  static Sprite Load(std::string_view name);
  static Sprite Find(std::string_view name);
  static Sprite FromJson(const Json& json);  // a name; null or "" for none
  // One pixel is one sprite unit. The pixels are freed with the last handle.
  static Sprite FromPixels(std::string name, Bitmap pixels);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // These throw on an empty sprite.
  const std::string& Name() const;
  Vec2 Size() const;
  const Slices& Borders() const;
  bool IsSliced() const { return Borders() != Slices{}; }
  bool IsVector() const;
  // Never shared by two pictures, so a cache may outlive the sprite.
  uint32_t Id() const;
  // A drawing at `scale` pixels to the unit, to the nearest pixel; a rendered picture as it is.
  Bitmap Rasterise(float scale) const;
  Vec2i RasterSize(float scale) const;  // of that picture

 private:
  struct Data;
  explicit Sprite(Data data);
  static Sprite FromSvg(std::string_view name, std::string svg);
  const Data& Get() const;

  std::shared_ptr<const Data> data_;
};

}  // namespace kivo
