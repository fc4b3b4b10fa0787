/*
 * Draws rows across the soil and scales the backdrop to the camera's view. Furrows works its rows
 * out from the soil's current size at each paint, while Backdrop refits when a camera changes.
 */
#include "board/field/scenery.h"

#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/object/object.h"
#include "engine/object/references.h"

namespace kivo {
namespace {

constexpr float kRowSpacing = 0.9f;
constexpr float kSideMargin = 0.35f;
constexpr float kTopMargin = 0.25f;
constexpr float kBottomMargin = 0.45f;  // takes in the soil's front lip
constexpr float kBackdropHeight = 15;

}  // namespace

void Furrows::Describe(Class<Furrows>& c) {
  c.Base<Visual>();
  c.Field("soil", &Furrows::soil_);
  c.Field("sprite", &Furrows::sprite_);
}

void Furrows::Paint(Painter& painter) const {
  if (!soil_ || !sprite_) return;
  constexpr float kUnit = 1.0f / Sprite::kUnitsPerWorldUnit;
  const Vec2 soil = soil_->Size();
  const Vec2 rowSize(soil.x - 2 * kSideMargin, sprite_.Size().y * kUnit);
  const float depth = soil.y - kTopMargin - kBottomMargin;
  // Rounds to the nearest count. Soil 5 high leaves a depth of 4.3, which gives 5 rows, 0.86
  // apart. If the count comes to 0, the loop and its division are skipped.
  const int rows = static_cast<int>(depth / kRowSpacing + 0.5f);
  for (int row = 0; row < rows; ++row) {
    const float y = soil.y / 2 - kTopMargin - depth * (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
    painter.Draw({sprite_, Rect::Around({0, y}, rowSize), GetColor(), DrawMode::Sliced, kUnit});
  }
}

void Backdrop::OnEnable() {
  cameraChanges_ = Camera::AnyChanged().Connect([this] { Fit(); });
  // The signal covers later changes only, so the first fit is made here.
  Fit();
}

// A view 18 units high gives a scale of 1.2.
void Backdrop::Fit() { Owner().SetLocalScale(Camera::ViewOf(Camera::Main()).Size().y / kBackdropHeight); }

}  // namespace kivo
