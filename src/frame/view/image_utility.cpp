/*
 * Recolours an image from a hex string or removes its gradient, and changes a sprite's alpha while
 * keeping the rest of its colour; the two actions find their image through Target.
 */
#include "frame/view/image_utility.h"

#include "core/string_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/object/references.h"
#include "frame/util/color_utils.h"

namespace kivo {

void SpriteExtensions::SetAlpha(SpriteRenderer& renderer, float alpha) {
  renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

void ImageUtility::Describe(Class<ImageUtility>& c) {
  c.Base<Component>();
  c.Field("image", &ImageUtility::image_);
  c.Action("SetColor", &ImageUtility::SetColor);
  c.Action("ClearMaterial", &ImageUtility::ClearMaterial);
}

Color ImageUtility::HexToColor(std::string_view hex) {
  return hex.size() < 6 ? Color::Rgb(0xFF00FF) : ColorUtils::HexToColor(ReplaceAll(hex, "#", ""));
}

void ImageUtility::SetColor(const std::string& hex) { Target().SetColor(HexToColor(hex)); }

void ImageUtility::ClearMaterial() { Target().SetBottomColor(std::nullopt); }

// Looked up on each call when no image is given, so the object's own Image is needed when an
// action runs, not earlier.
Image& ImageUtility::Target() const { return image_ ? *image_ : Owner().Get<Image>(); }

}  // namespace kivo
