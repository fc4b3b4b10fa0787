// How a rarity is shown on a card.
#pragma once

#include "core/error.h"
#include "engine/draw/sprite.h"
#include "entities/records/enums.h"
#include "frame/constants.h"
#include "frame/util/color_utils.h"
#include "frame/view/sprite_loader.h"

namespace kivo::RarityLook {

// About 0.745 on a scale from 0 to 1.
inline constexpr float kSoftAlpha = 190 / 255.f;

// The enum's number is the index, so RARITY_COLORS must keep the order of ItemRarity.
inline Color ColorOf(ItemRarity rarity) {
  return ColorUtils::HexToColor(At(Constants::Level::RARITY_COLORS, static_cast<int>(rarity), "The rarities"));
}
// The sprite's name ends in the enum's number: value 2 asks for "Rarity#2".
inline Sprite BackgroundOf(ItemRarity rarity) {
  return SpriteLoader::GetSprite(fmt::format("Rarity#{}", static_cast<int>(rarity)));
}

}  // namespace kivo::RarityLook
