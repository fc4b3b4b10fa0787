// Small changes of colour, for authored events to call.
#pragma once

#include <string>

#include "core/math.h"
#include "engine/object/component.h"

namespace kivo {

class Image;
class SpriteRenderer;

namespace SpriteExtensions {
void SetAlpha(SpriteRenderer& renderer, float alpha);
}  // namespace SpriteExtensions

class ImageUtility final : public Component {
 public:
  static void Describe(Class<ImageUtility>& c);

  // More lenient than ColorUtils: '#' is ignored, and fewer than six characters give magenta.
  static Color HexToColor(std::string_view hex);

  void SetColor(const std::string& hex);
  // Back to plain drawing. A gradient is the only special look that an image can have.
  void ClearMaterial();

 private:
  Image& Target() const;

  Ref<Image> image_;  // this object's own unless given
};

}  // namespace kivo
